/*
 * Pure arithmetic on a position counted in pages, where 1.5 lies midway between pages 1 and 2.
 * Dragged gives the position under a finger, DragTarget picks the page at release, CentreTarget
 * turns a page into the end point of a slide, and LayOut places the pages for a position.
 */
#include "ui/page_positions.h"

#include <cmath>
#include <cstdlib>

int PagePositions::Nearest(float position) {
    return static_cast<int>(std::nearbyint(position));  // The default rounding mode sends halves to even.
}

float PagePositions::Wrap(float position, int count) {
    const auto n = static_cast<float>(count);
    // fmod keeps the sign of its first operand, hence the added n: -1 of 5 becomes 4.
    return std::fmod(std::fmod(position, n) + n, n);
}

int PagePositions::Wrap(int page, int count) {
    return ((page % count) + count) % count;
}

PagePositions::Layout PagePositions::LayOut(float currentPos, int count, float pageWidth, int viewRange, bool loop) {
    Layout layout;
    if (count <= 0) return layout;
    const int current = Nearest(currentPos);
    if (!loop) {
        for (int i = 0; i < count; ++i) {
            layout.pages.push_back(
                {i, (static_cast<float>(i) - currentPos) * pageWidth, std::abs(i - current) <= viewRange});
        }
    } else {
        // Centres a window of `count` slots on the current page: 5 pages at position 0 fill slots
        // -2 to 2 with pages 3, 4, 0, 1, 2.
        const int first = current - count / 2;
        for (int c = first; c < first + count; ++c) {
            layout.pages.push_back(
                {Wrap(c, count), (static_cast<float>(c) - currentPos) * pageWidth, std::abs(c - current) <= viewRange});
        }
    }
    layout.currentPageIdx = Wrap(current, count);
    return layout;
}

float PagePositions::Dragged(float start, float pages, int count, bool loop) {
    const float b = start - pages;
    if (loop) return count > 0 ? Wrap(b, count) : b;
    const auto last = static_cast<float>(count - 1);
    // A pull one page past the start gives -0.2. The limit of -0.4 stays under half a page, so
    // Nearest still finds page 0.
    if (pages > 0 && b < 0) return -STRETCH * (1 - 1 / (1 - b));
    if (pages < 0 && b > last) return last + STRETCH * (1 - 1 / (1 + (b - last)));
    return b;
}

int PagePositions::DragTarget(float currentPos, float dx, float seconds, int count, bool loop) {
    const int current = count > 0 ? Wrap(Nearest(currentPos), count) : 0;
    if (dx != 0 && seconds < FLICK_SECONDS) {
        int target = dx >= 0 ? current - 1 : current + 1;
        if (loop) target = Wrap(target, count);
        if (target >= 0 && target < count) return target;
    }
    return Nearest(currentPos);
}

float PagePositions::CentreTarget(int target, float currentPos, int count, bool loop) {
    auto to = static_cast<float>(target);
    const auto n = static_cast<float>(count);
    // With 5 pages, going from 4 to 0 is a distance of 4, over 2.5, so the target becomes 5.
    if (loop && std::abs(to - currentPos) > n / 2) to += to > currentPos ? -n : n;
    return to;
}
