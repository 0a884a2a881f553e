/*
 * Shows one piece and passes finger events to the game together with the piece's index. It keeps
 * no copy of the piece's state: the queries read the model at each call, so they cannot fall out
 * of step with it. Bind must come first; until then the queries give fixed defaults and finger
 * events do nothing, except that a drag is refused.
 */
#include "jigsaw/shard.h"

#include "engine/scene/schema.h"
#include "engine/widgets/image.h"
#include "jigsaw/jigsaw_game.h"

void Shard::Describe(Schema<Shard>& schema) {
    schema.Field("image", &Shard::image);
    schema.State("coordX", &Shard::CoordX);
    schema.State("coordY", &Shard::CoordY);
    schema.State("Angle", &Shard::Angle);
    schema.State("FixedInBoard", &Shard::FixedInBoard);
    schema.State("InCandidate", &Shard::InCandidate);
}

void Shard::Awake() {
    Node().SetHitTarget(true);
}

void Shard::Bind(JigsawGame& owner, int pieceIndex) {
    game = &owner;
    index = pieceIndex;
}

int Shard::CoordX() const {
    // Cells count from 0, so -1 marks a piece not yet bound.
    return game ? game->Model().Piece(index).x : -1;
}

int Shard::CoordY() const {
    return game ? game->Model().Piece(index).y : -1;
}

int Shard::Angle() const {
    return game ? game->Model().Piece(index).angle : 0;
}

bool Shard::FixedInBoard() const {
    return game && game->Model().Piece(index).placement == Placement::Locked;
}

bool Shard::InCandidate() const {
    return game && game->Model().Piece(index).InTray();
}

void Shard::OnPointerDown(PointerEvent&) {
    if (game) game->OnPiecePressed(index);
}

void Shard::OnPointerUp(PointerEvent&) {
    if (game) game->OnPieceReleasedFinger(index);
}

void Shard::OnPointerClick(PointerEvent&) {
    if (game) game->OnPieceTapped(index);
}

void Shard::OnBeginDrag(PointerEvent& event) {
    // The order matters: an unbound piece refuses at once, without asking the game.
    if (!game || !game->OnPieceBeginDrag(index, event)) event.dragRefused = true;
}

void Shard::OnDrag(PointerEvent& event) {
    if (game) game->OnPieceDrag(index, event);
}

void Shard::OnEndDrag(PointerEvent& event) {
    if (game) game->OnPieceEndDrag(index, event);
}
