/*
 * Draws a postage stamp in layers: perforated paper, a printed picture with its lettering, and a
 * postmark. DrawStamp sets a clip to the print's square, and DrawGround and DrawLettering rely on
 * it, since both paint beyond that square. The postmark follows once the clip is lifted, so that
 * it can run over the paper's margin.
 */
#include "stamp.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double PI = std::numbers::pi;
constexpr double CENTRE = Sheet::SIDE / 2;
constexpr double PAPER_HALF = 474;  // From the centre to the perforated edge.
constexpr double PRINT_HALF = 410;  // From the centre to the edge of the print.
constexpr double PRINT_START = CENTRE - PRINT_HALF, PRINT_END = CENTRE + PRINT_HALF;
constexpr double BAND_TOP = 790;
constexpr double SUN_Y = 455;

// Leaves the outline as the pen's current path, which survives the restore. Cairo joins each arc
// to the one before with a straight line, and those lines are the teeth: the pitch is 948 / 14 =
// 67.7, so 29.7 remains between holes 38 wide.
void TracePerforatedEdge(cairo_t* pen) {
    constexpr int HOLES_PER_SIDE = 14;
    constexpr double HOLE_RADIUS = 19, PITCH = 2 * PAPER_HALF / HOLES_PER_SIDE;
    cairo_save(pen);
    cairo_translate(pen, CENTRE, CENTRE);
    for (int side = 0; side < 4; ++side) {
        // With y pointing down, a falling angle from PI / 2 to 0 bites a quarter circle out of the
        // corner, and from PI to 0 a half circle into the paper.
        cairo_arc_negative(pen, -PAPER_HALF, -PAPER_HALF, HOLE_RADIUS, PI / 2, 0);
        for (int hole = 1; hole < HOLES_PER_SIDE; ++hole) {
            cairo_arc_negative(pen, -PAPER_HALF + hole * PITCH, -PAPER_HALF, HOLE_RADIUS, PI, 0);
        }
        // A quarter turn makes the next side the top one, so the same code traces all four
        // clockwise.
        cairo_rotate(pen, PI / 2);
    }
    cairo_close_path(pen);
    cairo_restore(pen);
}

/// Rays and a halo, so that each of the nine pieces that the stamp is earned in shows something.
void DrawGround(Sheet& sheet, unsigned colour) {
    constexpr int RAYS = 20;
    cairo_t* pen = sheet.Pen();
    sheet.SetColour(colour);
    cairo_paint(pen);

    sheet.SetColour(Sheet::WHITE, 0.12);
    for (int ray = 0; ray < RAYS; ++ray) {
        cairo_move_to(pen, CENTRE, SUN_Y);
        // Each ray spans 9 degrees and is followed by a gap of 9: the first covers 0 to 9, the
        // second 18 to 27. The radius of 1000 reaches past the print's farthest corner, about 612
        // away.
        cairo_arc(pen, CENTRE, SUN_Y, Sheet::SIDE, 2 * ray * PI / RAYS, (2 * ray + 1) * PI / RAYS);
        cairo_fill(pen);
    }
    // The discs overlap, so the paper colour deepens inwards: 25, 44 and then 58 per cent.
    for (const double radius : {320, 290, 260}) {
        sheet.SetColour(Sheet::PAPER, 0.25);
        cairo_arc(pen, CENTRE, SUN_Y, radius, 0, 2 * PI);
        cairo_fill(pen);
    }
}

void DrawLettering(Sheet& sheet, int faceValue) {
    constexpr double FRAME_INSET = 20;
    cairo_t* pen = sheet.Pen();
    sheet.SetColour(Sheet::INK, 0.55);
    // The rectangle is far taller than needed; the clip ends it at 910, which leaves a band 120
    // high.
    cairo_rectangle(pen, 0, BAND_TOP, Sheet::SIDE, Sheet::SIDE);
    cairo_fill(pen);

    sheet.SetColour(Sheet::WHITE);
    sheet.DrawText("P E L G R O V E", CENTRE, (BAND_TOP + PRINT_END) / 2, 72);
    sheet.DrawText(std::to_string(faceValue), 205, 185, 124);
    cairo_set_line_width(pen, 4);
    // The frame runs from 110 to 890 across and from 110 to 770 down, 20 units clear of the
    // print's edges and of the band.
    cairo_rectangle(pen, PRINT_START + FRAME_INSET, PRINT_START + FRAME_INSET, 2 * (PRINT_HALF - FRAME_INSET),
                    BAND_TOP - PRINT_START - 2 * FRAME_INSET);
    cairo_stroke(pen);
}

void DrawPostmark(Sheet& sheet) {
    cairo_t* pen = sheet.Pen();
    cairo_save(pen);
    cairo_translate(pen, 850, 150);
    cairo_rotate(pen, -0.2);
    sheet.SetColour(Sheet::INK, 0.45);
    cairo_set_line_width(pen, 5);
    // Stroking inside the loop clears the path; otherwise a line would join the two rings.
    for (const double radius : {96, 80}) {
        cairo_arc(pen, 0, 0, radius, 0, 2 * PI);
        cairo_stroke(pen);
    }
    sheet.DrawText("AIR", 0, -22, 42);
    sheet.DrawText("MAIL", 0, 22, 42);
    for (const double y : {-84, -56, -28}) {
        // With no current point, the first cairo_line_to only sets the start, so each wave is
        // separate. The last x is -106, just short of the outer ring at -96.
        for (double x = -330; x < -104; x += 4) cairo_line_to(pen, x, y + 9 * std::sin(x / 16));
        cairo_stroke(pen);
    }
    cairo_restore(pen);
}

}  // namespace

void DrawStamp(Sheet& sheet, const Level& level) {
    constexpr double ILLUSTRATION_SIDE = 520;
    cairo_t* pen = sheet.Pen();
    sheet.DrawCard([pen] { TracePerforatedEdge(pen); });

    cairo_save(pen);
    cairo_rectangle(pen, PRINT_START, PRINT_START, 2 * PRINT_HALF, 2 * PRINT_HALF);
    cairo_clip(pen);
    DrawGround(sheet, level.colour);
    sheet.DrawIllustration(level.illustration, CENTRE - ILLUSTRATION_SIDE / 2, SUN_Y - ILLUSTRATION_SIDE / 2 + 20,
                           ILLUSTRATION_SIDE);
    DrawLettering(sheet, level.number);
    // Restoring the saved state is what lifts the clip.
    cairo_restore(pen);

    DrawPostmark(sheet);
}
