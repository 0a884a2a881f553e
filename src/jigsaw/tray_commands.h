#pragma once

#include <vector>

#include "jigsaw/board_model.h"
#include "jigsaw/tray_layout.h"

/// The rules behind the tray's commands: which pieces frame-first play hides, when it ends by itself, and which
/// pieces all-out sends back.

/// A piece whose home lies on the board's outer ring.
bool IsEdgePiece(const BoardPiece& piece, int side);

/// Takes the interior pieces out of the shown rows in slot order, row by row, for the stash; edge pieces stay.
std::vector<int> TakeInteriorPieces(TrayRows& rows, const BoardModel& model);

/// Frame-first play may end: every edge cell has locked, or every edge piece has joined at least one other piece.
bool FrameIsDone(const BoardModel& model);

/// The pieces all-out sends back, in the piece table's order: alone, on the board and not locked.
std::vector<int> PiecesForAllOut(const BoardModel& model);

/// Turns a piece's group a quarter anticlockwise about the piece, as a tap does: the model holds where the group will
/// lie once the turn's animation is done. Returns the new angle.
int TurnGroup(BoardModel& model, int index);
