#pragma once

#include <string>
#include <vector>

#include "jigsaw/board_model.h"
#include "jigsaw/game_state_file.h"

/// Between the board model and its saved file: what a save holds and how a resume lays it out again.

/// Every piece on the board, locked or under the finger, in the piece table's order. A group being dragged or turned
/// is saved where the model has it, in board coordinates, so a save at that moment loses nothing.
std::vector<SavedPiece> PiecesToSave(const BoardModel& model);

/// Lays the restored pieces loose and alone on the board, each out of the tray; with rotation off their angles are
/// ignored. Returns the pieces placed, in the piece table's order.
std::vector<int> PlaceRestoredPieces(BoardModel& model, const RestoredBoard& board, bool allowRotate);

/// The silent pass after a resume: every piece on the board, in the piece table's order, takes the test after a drop,
/// so restored pieces at home lock again and restored neighbours join again.
void SettleRestoredBoard(BoardModel& model, float tolerance);

/// The ids of all pieces, in the piece table's order.
std::vector<int> PieceIds(const BoardModel& model);
