#include "blockpuzzle/edge_score.h"

#include <bit>

namespace {

constexpr int RUN_START = 5;
constexpr int RUN_GOES_ON = -1;

constexpr CellMask::Mask FIRST_SEVEN_ROWS = CellMask::FULL >> CellMask::SIDE;
constexpr CellMask::Mask NOT_FIRST_COLUMN = ~CellMask::Column(0);

// Mirrors the board on its diagonal, so that columns become rows.
CellMask::Mask Transpose(CellMask::Mask m) {
    CellMask::Mask t = (m ^ (m >> 7)) & 0x00AA00AA00AA00AAull;
    m ^= t ^ (t << 7);
    t = (m ^ (m >> 14)) & 0x0000CCCC0000CCCCull;
    m ^= t ^ (t << 14);
    t = (m ^ (m >> 28)) & 0x00000000F0F0F0F0ull;
    m ^= t ^ (t << 28);
    return m;
}

// The boundaries between each row and the row above it, all seven pairs at once. An edge continues the run before
// it when the cell to its left has an edge of the same kind (taken below and free above, or the other way).
int RowPairsScore(CellMask::Mask taken) {
    const CellMask::Mask edges = (taken ^ (taken >> CellMask::SIDE)) & FIRST_SEVEN_ROWS;
    const CellMask::Mask kind = taken & edges;
    const CellMask::Mask goesOn =
        edges & ((edges << 1) & NOT_FIRST_COLUMN) & ~(kind ^ ((kind << 1) & NOT_FIRST_COLUMN));
    const int continued = std::popcount(goesOn);
    return RUN_START * (std::popcount(edges) - continued) + RUN_GOES_ON * continued;
}

}  // namespace

int EdgeScore(CellMask::Mask taken) {
    return RowPairsScore(taken) + RowPairsScore(Transpose(taken));
}
