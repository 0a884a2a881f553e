#include "blockpuzzle/edge_score.h"

#include <cstdint>

namespace {

constexpr int RUN_START = 5;
constexpr int RUN_GOES_ON = -1;

// The boundaries between two neighbouring lines of cells, one bit a cell.
int LineScore(std::uint8_t a, std::uint8_t b) {
    int score = 0;
    int run = -1;  // The kind (the first line's cell) of the run of edges under way, or none.
    for (int i = 0; i < CellMask::SIDE; ++i) {
        const int first = (a >> i) & 1;
        if (first == ((b >> i) & 1)) {
            run = -1;
        } else if (run == first) {
            score += RUN_GOES_ON;
        } else {
            score += RUN_START;
            run = first;
        }
    }
    return score;
}

std::uint8_t RowBits(CellMask::Mask taken, int ty) {
    return static_cast<std::uint8_t>(taken >> (ty * CellMask::SIDE));
}

std::uint8_t ColumnBits(CellMask::Mask taken, int tx) {
    std::uint8_t bits = 0;
    for (int ty = 0; ty < CellMask::SIDE; ++ty)
        bits |= static_cast<std::uint8_t>(((taken >> CellMask::Index(tx, ty)) & 1) << ty);
    return bits;
}

}  // namespace

int EdgeScore(CellMask::Mask taken) {
    int score = 0;
    for (int i = 0; i + 1 < CellMask::SIDE; ++i) {
        score += LineScore(RowBits(taken, i), RowBits(taken, i + 1));
        score += LineScore(ColumnBits(taken, i), ColumnBits(taken, i + 1));
    }
    return score;
}
