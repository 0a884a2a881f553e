/*
 * Writes a saved game in which the first GROUPED pieces, counted row by row, keep their places
 * relative to one another and the rest lie apart.
 */
#include "busy_board.h"

#include <vector>

#include "jigsaw/game_state_file.h"
#include "jigsaw/shard.h"

std::string BusyBoardText(const BoardGeometry& geometry) {
    std::vector<SavedPiece> pieces;
    const float side = geometry.GridSize() * float(geometry.Side());
    int index = 0;
    for (int y = 0; y < geometry.Side(); ++y) {
        for (int x = 0; x < geometry.Side(); ++x, ++index) {
            // One shared shift of 0.6 of a cell leaves neighbours exactly as far apart as their
            // homes are.
            Vec2 at = geometry.Home(x, y) + Vec2{geometry.GridSize() * 0.6f, geometry.GridSize() * 0.6f};
            if (index >= GROUPED) {
                const int k = index - GROUPED;
                // Alone: two pieces apart, so that no two fit.
                at = Vec2{-side / 2 + float(k % 10) * geometry.GridSize() * 2.5f, -side / 2 - float(k / 10) * 40};
            }
            pieces.push_back({ShardId(x, y), at, 0, false});
        }
    }
    return WriteGameState(pieces, 100, 0);
}
