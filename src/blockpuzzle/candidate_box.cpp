/*
 * Turns pointer events into moves of the piece in a box. A press takes the lock that all boxes
 * share, dragging passes positions on to the shape, and the release frees the lock before the
 * shape is told. Each handler first checks the lock, the game's state or both.
 */
#include "blockpuzzle/candidate_box.h"

#include "blockpuzzle/block_puzzle_game.h"
#include "blockpuzzle/shape.h"

void CandidateBox::Describe(Schema<CandidateBox>& schema) {
    schema.Field("game", &CandidateBox::game);
    schema.State("index", &CandidateBox::index);
    schema.State("shapeIdx", &CandidateBox::GetShapeIdx);
}

void CandidateBox::CreateNewShape(int shapeIdx, int spriteIdx) {
    ClearShape();
    Shape& created = game->GenerateShape(Node());
    created.Node().SetLocalScale(1);
    created.Node().SetLocalPosition(Vec3(0));
    created.Create(*game, *this, shapeIdx, spriteIdx);
    shape = &created;
}

void CandidateBox::ClearShape() {
    if (shape) shape->Node().Destroy();
    shape = nullptr;
}

// Also ends the drag, so that later events of the same gesture cannot move a piece dealt into the
// box next.
void CandidateBox::ReleaseShape() {
    if (shape) shape->Node().Destroy();
    shape = nullptr;
    dragging = false;
}

int CandidateBox::GetShapeIdx() const {
    return shape ? shape->ShapeIdx() : -1;
}

bool CandidateBox::LockedByOther() const {
    const Ref<SceneNode>& lock = *BlockPuzzleGame::draggingObject;
    return lock && lock.Get() != &Node();
}

bool CandidateBox::Ignoring() const {
    return game->Model().IsGameOver() || !shape;
}

void CandidateBox::OnPointerDown(PointerEvent& event) {
    // The lock is taken even when the box is empty or the game is over; OnPointerUp gives it back
    // in those cases too.
    if (*BlockPuzzleGame::draggingObject) return;
    *BlockPuzzleGame::draggingObject = &Node();
    if (Ignoring()) return;
    game->HideGuideHand();
    shape->OnPointerDown(event.position);
}

void CandidateBox::OnBeginDrag(PointerEvent&) {
    if (LockedByOther() || Ignoring()) return;
    dragging = true;
    shape->OnBeginDrag();
    game->OnDragShapeBegin();
}

void CandidateBox::OnDrag(PointerEvent& event) {
    if (LockedByOther() || Ignoring() || !dragging) return;
    shape->OnDragging(event.position);
}

void CandidateBox::OnEndDrag(PointerEvent&) {
    if (LockedByOther() || game->Model().IsGameOver()) return;
    dragging = false;
}

void CandidateBox::OnPointerUp(PointerEvent&) {
    // Freed before the checks below, or an early return would leave every box locked.
    if (BlockPuzzleGame::draggingObject->Get() == &Node()) *BlockPuzzleGame::draggingObject = nullptr;
    if (*BlockPuzzleGame::draggingObject || Ignoring()) return;
    dragging = false;
    shape->OnPointerUp();
}
