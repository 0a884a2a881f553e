/*
 * Draws, for each piece shape, an icon and the grid lines of every board size, and stores mask
 * sheets for the sizes that have one of their own. Larger boards reuse a smaller sheet, whose
 * inner cells repeat across them. Shapes are handled in turn, the boards of each in parallel, and
 * every task writes files of its own.
 */
#include "pieces/piece_art.h"

#include <cmath>
#include <string>

#include "canvas.h"
#include "parallel.h"
#include "pieces/mask_sheet.h"

namespace {

struct Board {
    int side;
    int sheetSide;
};

// For the repeats to meet the border pieces, side - 2 must be a multiple of sheetSide - 2: board 8
// on sheet 5 has 6 = 2 * 3. Each sheet side named here also needs an entry as a board of that
// side, since only that entry writes the sheet.
constexpr Board boards[] = {{4, 4},  {5, 5},  {6, 6},  {7, 7},  {8, 5},  {9, 9},  {10, 6}, {11, 5},
                            {12, 7}, {14, 6}, {16, 9}, {17, 7}, {18, 6}, {20, 5}, {26, 6}, {30, 6}};

// Not a power of two, like the pictures it lies over: the software graphics driver builds a drawing program for each
// kind of texture, and a power-of-two side makes another kind, which the first screen to show one would wait for.
constexpr int gridPixels = 1040;
constexpr int iconPixels = 192;
constexpr int iconSheetSide = 9;
// The middle of the 9 by 9 sheet, so none of its sides is a straight board edge.
constexpr int iconCell = 4;

std::string Name(int side, const PieceShape& shape) {
    return std::to_string(side) + "x" + std::to_string(side) + "_" + std::string(shape.name) + ".png";
}

Raster Icon(const PieceShape& shape) {
    Canvas canvas(iconPixels, iconPixels);
    const double scale = iconPixels * shape.bodyUnits / maskCellUnits;
    cairo_translate(canvas.Context(), iconPixels / 2, iconPixels / 2);
    // The negative scale turns y upwards, as the outlines have it.
    cairo_scale(canvas.Context(), scale, -scale);
    canvas.Trace(Cut{shape, iconSheetSide}.Outline(iconCell, iconCell));
    canvas.SetColor(0xffffff);
    cairo_fill(canvas.Context());
    Raster icon = canvas.ToRaster();
    // Gives the transparent rim the shape's white, so that filtering does not darken the edge.
    BleedColors(icon);
    return icon;
}

}  // namespace

Raster GridMask(const Cut& cut) {
    Canvas lines(gridPixels, gridPixels);
    cairo_t* cairo = lines.Context();
    const double cellPixels = double(gridPixels) / cut.boardSide;
    const double linePixels = 0.22 * std::sqrt(cellPixels);  // Thinner on fine boards, which it would otherwise veil.
    cairo_translate(cairo, 0, gridPixels);
    cairo_scale(cairo, cellPixels, -cellPixels);
    cairo_set_line_width(cairo, linePixels / cellPixels);
    lines.SetColor(0xffffff);
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        for (int line = 1; line < cut.boardSide; ++line) {
            for (int cell = 0; cell < cut.boardSide; ++cell) {
                lines.Trace(cut.Side(axis, line, cell));
                cairo_stroke(cairo);
            }
        }
    }

    Canvas mask(gridPixels, gridPixels);
    // At least one whole pixel on these boards: side 4 has lines of about 3.5 pixels and a shadow
    // 2 away, side 30 has 1.3 and 1.
    const double shadowOffset = std::round(0.7 * linePixels);
    mask.SetColor(0x000000, 0.42);
    cairo_mask_surface(mask.Context(), lines.Surface(), shadowOffset, shadowOffset);
    mask.Draw(lines, 0, 0, gridPixels, gridPixels, 0.8);
    return mask.ToRaster();
}

void BakePieceArt(const std::filesystem::path& package) {
    const std::filesystem::path images = package / "images";
    for (const PieceShape& shape : PieceShapes()) {
        WritePng(Icon(shape), images / ("shape_" + std::string(shape.name) + ".png"));
        ParallelFor(std::size(boards), [&](size_t i) {
            const auto [side, sheetSide] = boards[i];
            WritePng(GridMask({shape, sheetSide, side}), images / ("grid_" + Name(side, shape)));
            if (side == sheetSide) WritePng(MaskSheet(shape, side), images / Name(side, shape));
        });
    }
}
