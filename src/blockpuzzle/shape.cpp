/*
 * Builds a piece from blocks and steers it through a drag. Create comes first, since the other
 * calls use the game, box and blocks that it sets. A press moves the piece under the dragging
 * node, the start of the drag records where it stands, each move refreshes the shadows, and a
 * release hands it to the game or sends it back to its box. Two nodes share the motion: the
 * piece's own follows the finger, while autoMoveUpNode holds the blocks and lifts them.
 */
#include "blockpuzzle/shape.h"

#include <algorithm>

#include "actions/composites.h"
#include "actions/eases.h"
#include "actions/instants.h"
#include "actions/scene_node_ext.h"
#include "actions/transform_actions.h"
#include "blockpuzzle/block.h"
#include "blockpuzzle/block_puzzle_game.h"
#include "blockpuzzle/candidate_box.h"
#include "blockpuzzle/shape_catalogue.h"
#include "core/audio_manager.h"
#include "engine/widgets/canvas.h"

namespace {

using namespace Actions;
using Actions::SceneNodeExt::RunAction;
using Actions::SceneNodeExt::StopAllActions;

constexpr float LIFT_SECONDS = 0.4f;
constexpr float GROW_SECONDS = 0.2f;
constexpr float FLY_BACK_SECONDS = 0.2f;
/// Units between the finger and the centre of the held piece's bottom row, so that the finger hides none of it.
constexpr float LIFT_CLEARANCE = BlockPuzzleGame::BLOCK_SIZE + 40;

}  // namespace

void Shape::Describe(Schema<Shape>& schema) {
    schema.Field("blockTemplate", &Shape::blockTemplate);
    schema.Field("autoMoveUpNode", &Shape::autoMoveUpNode);
    schema.State("shapeIdx", &Shape::shapeIdx);
    schema.State("spriteIdx", &Shape::spriteIdx);
}

void Shape::Create(BlockPuzzleGame& owner, CandidateBox& box, int shape, int sprite) {
    game = &owner;
    candidateBox = &box;
    shapeIdx = shape;
    spriteIdx = sprite;
    const auto offsets = ShapeCatalogue::Offsets(shapeIdx);
    // Steps between the outer cells, one less than the cells: a shape 3 wide gives 2, so its
    // columns stand at -1, 0 and 1 block sizes.
    const float width = static_cast<float>(ShapeCatalogue::Width(shapeIdx) - 1);
    height = static_cast<float>(ShapeCatalogue::Height(shapeIdx) - 1);
    for (const auto& offset : offsets) {
        Block& block = Instantiate(*blockTemplate, &*autoMoveUpNode);
        block.Node().SetActive(true);
        block.Init(owner, spriteIdx);
        // The bounding box is centred on the piece's origin.
        block.Node().SetLocalPosition(Vec3(BlockPuzzleGame::BLOCK_SIZE * (offset.x - width / 2),
                                           BlockPuzzleGame::BLOCK_SIZE * (offset.y - height / 2), 0));
        block.Node().SetLocalScale(1);
        // Kept in the order of the catalogue's offsets, on which OriginTile and
        // CheckShowBlockShadows rely to pair a block with its cell.
        blocks.emplace_back(&block);
    }
    Node().SetLocalScale(CANDIDATE_SCALE);
}

void Shape::OnPointerDown(Vec2 position) {
    dragDownPos = position;
    const float canvasScale = Canvas::Scale();
    // The gap from the piece's centre to the finger, in canvas units, then the clearance, then
    // half the height, so that the bottom row and not the centre clears the finger.
    const float lift =
        (position.y - Node().Position().y) / canvasScale + LIFT_CLEARANCE + height * 0.5f * BlockPuzzleGame::BLOCK_SIZE;
    StopAllActions(autoMoveUpNode);
    RunAction(autoMoveUpNode, EaseExpoOut::Create(MoveTo::Create(LIFT_SECONDS, Vec3(0, lift, 0), true)));
    Node().SetParent(&*game->boardNodeDragging, Keep::World);
    // Also ends a fly-back that is still under way, whose last step would put the piece under its
    // box again in the middle of a drag.
    StopAllActions(&Node());
    RunAction(&Node(), ScaleTo::Create(GROW_SECONDS, Vec3(1)));
}

void Shape::OnBeginDrag() {
    // Taken after OnPointerDown has changed the parent, so it is in the dragging node's space, as
    // OnDragging needs.
    dragShapeStartPos = Node().LocalPosition();
    CheckUniqueFitInBoard();
}

void Shape::OnDragging(Vec2 position) {
    const float canvasScale = Canvas::Scale();
    // Measured from the press and not from the last event, so rounding does not add up. A finger
    // move of 100 at a canvas scale of 2 shifts the piece by 65.
    const Vec2 moved = (position - dragDownPos) * MOVE_SCALE / canvasScale;
    Node().SetLocalPosition(Vec3(dragShapeStartPos.x + moved.x, dragShapeStartPos.y + moved.y, dragShapeStartPos.z));
    HideShadow();
    for (const auto& block : blocks) {
        block->UpdateTileCoord();
        if (!game->Model().BlockAt(block->TileX(), block->TileY()) && CellMask::OnBoard(block->TileX(), block->TileY()))
            continue;
        // One block off the board or over a taken cell rules out a drop here, so the line preview
        // goes and the sole possible fit, if there is one, is hinted instead.
        game->ClearAllHighLight();
        CheckShowBlockShadows();
        return;
    }
    // Reached only when each block is over a free cell of the board, so the tiles are valid for
    // the mask.
    CellMask::Mask pieceCells = 0;
    for (const auto& block : blocks) {
        block->ShowShadowUnique(block->TileX(), block->TileY());
        pieceCells |= CellMask::Cell(block->TileX(), block->TileY());
    }
    game->PreviewLines(pieceCells);
}

bool Shape::OnPointerUp() {
    game->ClearAllHighLight();
    StopAllActions(&Node());
    // A quick release can come while the piece is still growing; its blocks must stand at full
    // spacing before their tiles are read.
    Node().SetLocalScale(1);
    HideShadow();
    for (const auto& block : blocks) block->UpdateTileCoord();
    const Vec2 origin = OriginTile();
    if (!game->Model().CanDrop(candidateBox->index, static_cast<int>(origin.x), static_cast<int>(origin.y))) {
        OnCancelDrag();
        return false;
    }
    StopAllActions(autoMoveUpNode);
    return game->DropShape(*candidateBox, static_cast<int>(origin.x), static_cast<int>(origin.y));
}

// Needs tiles freshly updated by the caller. If the first offset is (0, 2) and its block is over
// tile (4, 5), the origin is (4, 3).
Vec2 Shape::OriginTile() {
    // The blocks are rigid, so the first one names the origin of all.
    const auto offset = ShapeCatalogue::Offsets(shapeIdx).front();
    return {static_cast<float>(blocks.front()->TileX() - offset.x),
            static_cast<float>(blocks.front()->TileY() - offset.y)};
}

void Shape::OnCancelDrag() {
    if (AudioManager::Instance) AudioManager::Instance->PlayShapeCancelPut();
    SceneNode& box = candidateBox->Node();
    // The piece changes its parent only on arrival; until then it flies under the dragging node
    // while it shrinks beside the move.
    RunAction(&Node(), Sequence::Create(MoveTo::Create(FLY_BACK_SECONDS, box.Position(), false),
                                        CallFunc::Create(Bind(
                                            this, [this] { Node().SetParent(&candidateBox->Node(), Keep::World); }))));
    RunAction(&Node(), ScaleTo::Create(FLY_BACK_SECONDS, Vec3(CANDIDATE_SCALE)));
    StopAllActions(autoMoveUpNode);
    autoMoveUpNode->SetLocalPosition(Vec3(0));
    HideShadow();
}

void Shape::CheckUniqueFitInBoard() {
    // -1 stands for no fit as well as for several. The second fit found settles the matter and
    // ends the search.
    uniqueTileX = uniqueTileY = -1;
    const CellMask::Mask taken = game->Model().Taken();
    bool found = false;
    for (int x = 0; x < CellMask::SIDE; ++x) {
        for (int y = 0; y < CellMask::SIDE; ++y) {
            if (!ShapeCatalogue::Fits(shapeIdx, taken, x, y)) continue;
            if (found) {
                uniqueTileX = uniqueTileY = -1;
                return;
            }
            found = true;
            uniqueTileX = x;
            uniqueTileY = y;
        }
    }
}

void Shape::CheckShowBlockShadows() {
    if (uniqueTileX < 0 || uniqueTileY < 0) return;
    const auto offsets = ShapeCatalogue::Offsets(shapeIdx);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        blocks[i]->ShowShadowUnique(uniqueTileX + offsets[i].x, uniqueTileY + offsets[i].y);
    }
}

void Shape::EnableBlocksGray(bool enabled) {
    for (const auto& block : blocks) block->EnableGray(enabled);
}

void Shape::HideShadow() {
    for (const auto& block : blocks) block->HideShadow();
}
