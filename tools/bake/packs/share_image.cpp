/*
 * Draws four tilted photo cards and then the name card across their middle. LayCard moves and
 * turns the sheet's pen, and the decoration draws in that turned frame, so its coordinates count
 * from the card's centre. The label comes last, because it has to lie over the photos.
 */
#include "share_image.h"

#include <iterator>

namespace {

constexpr unsigned DEEP_SEA = 0x1D4E6B;

struct Spot {
    double x, y, turn;  // The centre, and radians clockwise.
};
constexpr Spot SNAPSHOT_SPOTS[] = {{265, 255, -0.08}, {740, 262, 0.06}, {258, 742, 0.05}, {738, 745, -0.07}};
constexpr Spot LABEL_SPOT = {500, 500, -0.03};

/// Lays a white card on the spot and lets `decorate` draw on it, around the origin.
void LayCard(Sheet& sheet, Spot spot, double width, double height, const std::function<void()>& decorate) {
    cairo_t* pen = sheet.Pen();
    cairo_save(pen);
    cairo_translate(pen, spot.x, spot.y);
    cairo_rotate(pen, spot.turn);
    sheet.DrawCard([&] { cairo_rectangle(pen, -width / 2, -height / 2, width, height); });
    decorate();
    cairo_restore(pen);
}

}  // namespace

void DrawShareImage(Sheet& sheet, const std::vector<Photo>& snapshots) {
    constexpr double CARD_SIDE = 436, PHOTO_SIDE = 400;
    // Fewer than four snapshots make at() throw, and any beyond the fourth are ignored. The photo
    // leaves a white rim of (436 - 400) / 2 = 18 units.
    for (size_t i = 0; i < std::size(SNAPSHOT_SPOTS); ++i) {
        LayCard(sheet, SNAPSHOT_SPOTS[i], CARD_SIDE, CARD_SIDE,
                [&] { sheet.DrawPhoto(snapshots.at(i), -PHOTO_SIDE / 2, -PHOTO_SIDE / 2, PHOTO_SIDE); });
    }
    LayCard(sheet, LABEL_SPOT, 700, 180, [&] {
        sheet.DrawIllustration("puzzle-piece", -320, -66, 132);
        sheet.SetColour(DEEP_SEA);
        sheet.DrawText("Pelgrove", 70, 6, 112);
    });
}
