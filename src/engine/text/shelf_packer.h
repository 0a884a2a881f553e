#pragma once

#include <optional>
#include <vector>

/// Places rectangles on a sheet in rows, each as high as the tallest rectangle in it, with a gap between them.
class ShelfPacker {
public:
    struct Spot {
        int x;
        int y;
    };

    ShelfPacker(int width, int height, int spacing);

    /// The top-left corner, y down; nothing when the sheet is full.
    std::optional<Spot> Place(int width, int height);

private:
    struct Shelf {
        int y;
        int height;
        int used;
    };

    int sheetWidth;
    int sheetHeight;
    int gap;
    int nextY = 0;
    std::vector<Shelf> shelves;
};
