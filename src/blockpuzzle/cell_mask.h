#pragma once

#include <cstdint>

/// The 8 x 8 board as 64 bits, one per cell: bit tx + ty x 8, row 0 at the bottom. The rules that only ask which cells
/// are taken (fit tests, full lines, the protect search) work on this, since a whole row or column is one mask.
namespace CellMask {

using Mask = std::uint64_t;

inline constexpr int SIDE = 8;
inline constexpr Mask FULL = ~Mask{0};

constexpr bool OnBoard(int tx, int ty) {
    return tx >= 0 && tx < SIDE && ty >= 0 && ty < SIDE;
}
constexpr int Index(int tx, int ty) {
    return tx + ty * SIDE;
}
constexpr Mask Cell(int tx, int ty) {
    return Mask{1} << Index(tx, ty);
}
constexpr bool Has(Mask mask, int tx, int ty) {
    return OnBoard(tx, ty) && (mask & Cell(tx, ty)) != 0;
}

constexpr Mask Row(int ty) {
    return Mask{0xff} << (ty * SIDE);
}
constexpr Mask Column(int tx) {
    return Mask{0x0101010101010101} << tx;
}

/// The lines of `taken` that have every cell taken.
struct FullLines {
    std::uint8_t columns = 0;  ///< Bit tx.
    std::uint8_t rows = 0;     ///< Bit ty.

    bool Any() const { return columns != 0 || rows != 0; }
    int Count() const;
    /// Every cell of those lines.
    Mask Cells() const;
};

FullLines FindFullLines(Mask taken);

}  // namespace CellMask
