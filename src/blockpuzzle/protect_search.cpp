/*
 * Rates every fitting placement by the edge score it leaves, then plays the winner on the search's
 * own board, so that the next pick starts from the result.
 */
#include "blockpuzzle/protect_search.h"

#include "blockpuzzle/edge_score.h"

ProtectSearch::Placement ProtectSearch::TryShape(int shapeIdx) const {
    Placement best;
    for (int y = 0; y < CellMask::SIDE; ++y) {
        for (int x = 0; x < CellMask::SIDE; ++x) {
            if (!ShapeCatalogue::Fits(shapeIdx, board, x, y)) continue;
            // Scored before full lines are emptied; that happens only to the piece PickShape
            // chooses.
            const int score = EdgeScore(board | ShapeCatalogue::At(shapeIdx, x, y));
            // The strict comparison keeps the first of equals, so the loop order (y outside, x
            // inside) decides ties.
            if (score < best.score) best = {score, x, y};
        }
    }
    return best;
}

std::optional<ProtectSearch::Pick> ProtectSearch::PickShape(const ShapeSet& skip) {
    Placement best;
    int chosen = -1;
    for (int si = 0; si < ShapeCatalogue::COUNT; ++si) {
        if (skip.test(si)) continue;
        const Placement placement = TryShape(si);
        if (placement.Found() && placement.score < best.score) {
            best = placement;
            chosen = si;
        }
    }
    if (chosen < 0) return std::nullopt;
    const CellMask::Mask placed = board | ShapeCatalogue::At(chosen, best.x, best.y);
    board = placed & ~CellMask::FindFullLines(placed).Cells();
    return Pick{chosen, best.x, best.y};
}
