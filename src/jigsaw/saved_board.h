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
/// ignored. Returns the pieces placed, in the piece table's order. The game then puts each through its test after a
/// drop, silently, so that pieces at home lock and neighbours join again.
std::vector<int> PlaceRestoredPieces(BoardModel& model, const RestoredBoard& board, bool allowRotate);

/// The ids of all pieces, in the piece table's order.
std::vector<int> PieceIds(const BoardModel& model);
