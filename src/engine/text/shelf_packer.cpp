#include "engine/text/shelf_packer.h"

namespace {

/// A rectangle goes on a row no more than this much higher than itself, so that small glyphs waste little room.
constexpr float SHELF_WASTE = 1.3f;

}  // namespace

ShelfPacker::ShelfPacker(int width, int height, int spacing) : sheetWidth(width), sheetHeight(height), gap(spacing) {}

std::optional<ShelfPacker::Spot> ShelfPacker::Place(int width, int height) {
    if (width + gap > sheetWidth || height + gap > sheetHeight) return std::nullopt;
    for (Shelf& shelf : shelves) {
        const bool tallEnough = shelf.height >= height && static_cast<float>(shelf.height) <= height * SHELF_WASTE;
        if (tallEnough && shelf.used + width + gap <= sheetWidth) {
            const Spot spot{shelf.used + gap, shelf.y + gap};
            shelf.used += width + gap;
            return spot;
        }
    }
    if (nextY + height + gap > sheetHeight) return std::nullopt;
    shelves.push_back({nextY, height, width + gap});
    nextY += height + gap;
    return Spot{gap, shelves.back().y + gap};
}
