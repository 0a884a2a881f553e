/*
 * Works out the tray's row contents and slot geometry from its arguments, with no state of its
 * own. Rows are changed in place: BalanceRows touches the shown rows only, so ShuffleTray merges
 * first to bring in pieces from a hidden row. Content y runs negative downwards from the top left.
 */
#include "jigsaw/tray_layout.h"

#include <algorithm>
#include <cmath>

#include "core/const.h"
#include "platform/random.h"

namespace {

constexpr float slotShrinkPerLevel = 29;
constexpr float largestSlot = 240;
constexpr float bannerDensityPixels = 50;
constexpr float baseDensity = 160;

int Target(int remaining, int rowsLeft) {
    // Division rounded up, which favours the earlier rows: 7 pieces over 2 rows give 4, then 3 for
    // the last.
    return (remaining + rowsLeft - 1) / rowsLeft;
}

}  // namespace

std::optional<float> TraySlotSize(int level) {
    if (level < 0 || level >= traySizeLevels) return std::nullopt;
    // Level 0 gives 240 and level 4 gives 124.
    return largestSlot - slotShrinkPerLevel * float(level);
}

void BalanceRows(TrayRows& rows, int shown) {
    shown = std::clamp(shown, 1, maxTrayRows);
    int total = 0;
    for (int k = 0; k < shown; ++k) total += int(rows[k].size());
    std::vector<int> overflow;
    // The first pass only cuts: rows of 6 and 1 have targets 4 and 3, so the last two pieces of
    // row 0 go to the overflow.
    for (int k = 0, remaining = total; k < shown; ++k) {
        const int target = Target(remaining, shown - k);
        if (int(rows[k].size()) > target) {
            overflow.insert(overflow.end(), rows[k].begin() + target, rows[k].end());
            rows[k].resize(target);
        }
        remaining -= target;
    }
    auto next = overflow.begin();
    // Filling waits for a second pass, because a short first row may need pieces cut from a later
    // one. The total is unchanged, so the targets come out the same.
    for (int k = 0, remaining = total; k < shown; ++k) {
        const int target = Target(remaining, shown - k);
        while (int(rows[k].size()) < target && next != overflow.end()) rows[k].push_back(*next++);
        remaining -= target;
    }
}

void MergeRows(TrayRows& rows) {
    for (int k = 1; k < maxTrayRows; ++k) {
        rows[0].insert(rows[0].end(), rows[k].begin(), rows[k].end());
        rows[k].clear();
    }
}

Vec2 TraySlotCentre(int index, int row, float slot) {
    const float space = Const::SCROLL_VIEW_SPACE;
    return {Const::SCROLL_VIEW_PADDING_LEFT + space * float(index + 1) + slot * float(index) + slot / 2,
            -(Const::SCROLL_VIEW_PADDING_TOP + space * float(row + 1) + slot * float(row) + slot / 2)};
}

std::optional<float> TrayContentWidth(const TrayRows& rows, int shown, float slot, float boardAreaWidth) {
    int longest = 0;
    for (int k = 0; k < std::clamp(shown, 1, maxTrayRows); ++k) longest = std::max(longest, int(rows[k].size()));
    if (longest == 0) return std::nullopt;
    const float lastSlot = TraySlotCentre(longest - 1, 0, slot).x;
    return std::max(lastSlot + slot / 2 + Const::SCROLL_VIEW_SPACE, boardAreaWidth + 4);
}

std::optional<TraySlot> TraySlotUnder(Vec2 at, int shown, float slot) {
    for (int row = 0; row < shown; ++row) {
        const float top = -Const::SCROLL_VIEW_PADDING_TOP - slot * float(row);
        if (!(at.y < top && (at.y > top - slot || row == shown - 1))) continue;
        // Adding half a slot finds the nearest gap, not the slot beneath: with slots of 100, a
        // release 40 past the leading space gives index 0, and one at 60 gives index 1.
        const int index = int(std::floor((at.x - Const::SCROLL_VIEW_SPACE + slot / 2) / slot));
        if (index < 0) continue;
        return TraySlot{row, index};
    }
    return std::nullopt;
}

float TrayOffset(int shown, int level, float slot) {
    // With one row at level 2 the slot is 182, so the tray sinks by 182 + 116 = 298.
    return (shown == 1 ? slot : 0) + (level > 0 ? 2 * slotShrinkPerLevel * float(level) : 0);
}

float BannerSpace(float dotsPerInch, float navigationBarPixels, float pixelsPerUnit) {
    const float banner =
        (dotsPerInch == 0 ? bannerDensityPixels : dotsPerInch / baseDensity * bannerDensityPixels) / pixelsPerUnit;
    const float bar = navigationBarPixels / pixelsPerUnit;
    return std::max(banner, bar) - bar;
}

void ShuffleTray(TrayRows& rows, int shown) {
    MergeRows(rows);
    std::vector<int>& all = rows[0];
    // Swaps each place with a random one from itself onwards, so settled places are not disturbed.
    // Writing the test as i + 1 keeps an empty row out of the loop.
    for (int i = 0; i + 1 < int(all.size()); ++i) std::swap(all[i], all[Random::Range(i, int(all.size()))]);
    BalanceRows(rows, shown);
}
