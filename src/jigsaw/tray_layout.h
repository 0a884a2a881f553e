#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/geometry.h"

/// The tray's rows of square slots: how its pieces spread over the rows, where each slot lies and which slot a piece
/// released over the tray falls into. Positions are in the frame of the tray's content, whose origin is its top left.

inline constexpr int maxTrayRows = 2;
inline constexpr int traySizeLevels = 5;

/// The rows of piece numbers, left to right; only the first `shown` are laid out.
using TrayRows = std::array<std::vector<int>, maxTrayRows>;

/// The slot side for a size level 0 to 4; none for another level.
std::optional<float> TraySlotSize(int level);

/// Spreads the pieces of the shown rows so that they differ by one at most, the longer rows first; pieces move from
/// the end of a long row to the end of a short one and keep their order.
void BalanceRows(TrayRows& rows, int shown);

/// All pieces into row 0, row 0's own first.
void MergeRows(TrayRows& rows);

/// The centre of slot `index` of row `row`.
Vec2 TraySlotCentre(int index, int row, float slot);

/// The content's width for the rows laid out: it reaches past the last slot and is never narrower than the board
/// area; none when no piece lies in the shown rows, which leaves the width as it was.
std::optional<float> TrayContentWidth(const TrayRows& rows, int shown, float slot, float boardAreaWidth);

/// The row and index at which a piece released at `at` enters the tray; none when it lies above the first row or left
/// of the first slot. The last shown row reaches down without limit.
struct TraySlot {
    int row;
    int index;  ///< May lie past the row's end: the piece is then appended.
};
std::optional<TraySlot> TraySlotUnder(Vec2 at, int shown, float slot);

/// How far the tray sinks below its place in the scene: by a slot with one row, and by twice the slots' shrinking.
float TrayOffset(int shown, int level, float slot);

/// The height, in layout units, that a banner of 50 density-independent pixels takes beyond the navigation bar.
float BannerSpace(float dotsPerInch, float navigationBarPixels, float pixelsPerUnit);

/// All pieces into row 0 in random order, then spread over the shown rows.
void ShuffleTray(TrayRows& rows, int shown);
