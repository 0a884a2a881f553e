/*
 * Picks pieces by their home cell, placement and group for the tray's commands, and turns groups.
 * Apart from TakeInteriorPieces, which edits the rows, and TurnGroup, which edits the model, the
 * functions only read.
 */
#include "jigsaw/tray_commands.h"

#include <algorithm>

#include "jigsaw/game_state_file.h"

bool IsEdgePiece(const BoardPiece& piece, int side) {
    // On a board of side 4 this holds for 12 of the 16 pieces.
    return piece.x == 0 || piece.y == 0 || piece.x == side - 1 || piece.y == side - 1;
}

std::vector<int> TakeInteriorPieces(TrayRows& rows, const BoardModel& model) {
    std::vector<int> interior;
    const int side = model.Geometry().Side();
    for (std::vector<int>& row : rows) {
        std::erase_if(row, [&](int index) {
            if (IsEdgePiece(model.Piece(index), side)) return false;
            interior.push_back(index);
            return true;
        });
    }
    return interior;
}

bool FrameIsDone(const BoardModel& model) {
    const int side = model.Geometry().Side();
    bool allLocked = true, allJoined = true;
    for (int i = 0; i < model.Count(); ++i) {
        const BoardPiece& piece = model.Piece(i);
        if (!IsEdgePiece(piece, side)) continue;
        allLocked = allLocked && model.IsCellLocked(piece.x, piece.y);
        allJoined = allJoined && model.Group(i).size() >= 2;
    }
    // Each condition must hold for the whole ring by itself: some edge pieces locked singly and
    // the others joined but loose do not end frame-first play.
    return allLocked || allJoined;
}

std::vector<int> PiecesForAllOut(const BoardModel& model) {
    std::vector<int> pieces;
    for (int i = 0; i < model.Count(); ++i) {
        const BoardPiece& piece = model.Piece(i);
        if (piece.placement == Placement::Loose && model.Group(i).size() == 1) pieces.push_back(i);
    }
    return pieces;
}

int TurnGroup(BoardModel& model, int index) {
    // Pivot and angle are copied before the loop, which rewrites the very piece they come from.
    // The angle wraps, so 270 becomes 0.
    const Vec2 pivot = model.Piece(index).position;
    const int angle = (model.Piece(index).angle + 90) % 360;
    for (const int member : model.Group(index)) {
        BoardPiece& piece = model.Piece(member);
        piece.position = PositionAfterQuarterTurn(piece.position, pivot);
        piece.angle = angle;
    }
    return angle;
}
