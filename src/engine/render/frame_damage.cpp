#include "engine/render/frame_damage.h"

#include <algorithm>
#include <unordered_map>

namespace {

/// A change that covers more of the screen than this is drawn whole: one pass over everything costs less than
/// scissored passes over most of it.
constexpr double MOST_OF_THE_SCREEN = 0.6;

/// Joining two boxes is worth it when their union wastes no more than this share of it on pixels of neither.
constexpr double JOIN_WASTE = 0.3;

/// Quads of the middle that are not drawn in the same order in both lists: those left out of a longest run of matched
/// quads whose places in `before` increase along `now`.
std::vector<bool> OutOfOrder(const std::vector<int>& placeInBefore) {
    const std::size_t count = placeInBefore.size();
    std::vector<int> tails;  // The index of the smallest last place of a run of each length.
    std::vector<int> previous(count, -1);
    for (std::size_t i = 0; i < count; ++i) {
        const int place = placeInBefore[i];
        const auto at = std::lower_bound(tails.begin(), tails.end(), place,
                                         [&](int index, int value) { return placeInBefore[index] < value; });
        if (at != tails.begin()) previous[i] = *(at - 1);
        if (at == tails.end()) {
            tails.push_back(static_cast<int>(i));
        } else {
            *at = static_cast<int>(i);
        }
    }
    std::vector<bool> moved(count, true);
    for (int i = tails.empty() ? -1 : tails.back(); i >= 0; i = previous[static_cast<std::size_t>(i)]) {
        moved[static_cast<std::size_t>(i)] = false;
    }
    return moved;
}

/// The world rectangle that a quad of the list may draw into.
Rect QuadArea(const DrawList& list, int quad, int batch) {
    const Rect& clip = list.Batches()[static_cast<std::size_t>(batch)].clip;
    const Vertex* corners = list.Vertices().data() + static_cast<std::size_t>(quad) * 4;
    return DrawList::QuadBounds(corners).Intersection(clip).Intersection(list.View());
}

}  // namespace

std::optional<std::vector<Rect>> ChangedAreas(const DrawList& before, const DrawList& now) {
    if (!(before.View() == now.View())) return std::nullopt;
    const std::vector<int> oldBatch = before.BatchOfEachQuad();
    const std::vector<int> freshBatch = now.BatchOfEachQuad();
    const auto same = [&](std::size_t oldQuad, std::size_t freshQuad) {
        return before.SameQuad(static_cast<int>(oldQuad), oldBatch[oldQuad], now, static_cast<int>(freshQuad),
                               freshBatch[freshQuad]);
    };
    // Most frames change a few quads: what comes before and after them is the same in both.
    std::size_t first = 0;
    while (first < oldBatch.size() && first < freshBatch.size() && same(first, first)) ++first;
    std::size_t oldEnd = oldBatch.size();
    std::size_t freshEnd = freshBatch.size();
    while (oldEnd > first && freshEnd > first && same(oldEnd - 1, freshEnd - 1)) {
        --oldEnd;
        --freshEnd;
    }
    std::vector<Rect> areas;
    if (first == oldEnd && first == freshEnd) return areas;

    // Each quad of the middle of `now` takes the first free quad of `before` with its key, so that twins pair in order.
    std::unordered_map<std::uint64_t, std::vector<int>> placesOfKey;
    for (std::size_t i = oldEnd; i-- > first;) {
        placesOfKey[before.QuadKey(static_cast<int>(i), oldBatch[i])].push_back(static_cast<int>(i));
    }
    std::vector<bool> oldMatched(oldBatch.size(), false);
    std::vector<int> matchedFresh;
    std::vector<int> matchedPlace;
    for (std::size_t i = first; i < freshEnd; ++i) {
        const auto found = placesOfKey.find(now.QuadKey(static_cast<int>(i), freshBatch[i]));
        if (found == placesOfKey.end() || found->second.empty()) {
            areas.push_back(QuadArea(now, static_cast<int>(i), freshBatch[i]));
            continue;
        }
        matchedFresh.push_back(static_cast<int>(i));
        matchedPlace.push_back(found->second.back());
        found->second.pop_back();
    }
    const std::vector<bool> moved = OutOfOrder(matchedPlace);
    for (std::size_t k = 0; k < matchedFresh.size(); ++k) {
        // A quad in both lies in the same place in both, so one area serves for one drawn in another order.
        if (moved[k])
            areas.push_back(QuadArea(now, matchedFresh[k], freshBatch[static_cast<std::size_t>(matchedFresh[k])]));
        oldMatched[static_cast<std::size_t>(matchedPlace[k])] = true;
    }
    for (std::size_t i = first; i < oldEnd; ++i) {
        if (!oldMatched[i]) areas.push_back(QuadArea(before, static_cast<int>(i), oldBatch[i]));
    }
    std::erase_if(areas, [](const Rect& area) { return area.width <= 0 || area.height <= 0; });
    return areas;
}

namespace {

PixelBox Union(const PixelBox& a, const PixelBox& b) {
    const int left = std::min(a.x, b.x);
    const int bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.x + a.width, b.x + b.width) - left,
            std::max(a.y + a.height, b.y + b.height) - bottom};
}

bool WorthJoining(const PixelBox& a, const PixelBox& b) {
    const PixelBox both = Union(a, b);
    return static_cast<double>(a.Area() + b.Area()) >= (1 - JOIN_WASTE) * static_cast<double>(both.Area());
}

}  // namespace

std::optional<std::vector<PixelBox>> CoverChanges(const std::vector<PixelBox>& boxes, const PixelBox& screen,
                                                  int most) {
    std::vector<PixelBox> cover;
    for (const PixelBox& box : boxes) {
        PixelBox next = box.Intersection(screen);
        if (next.Area() <= 0) continue;
        // Joins it with whatever it is worth joining, and that again with what the union meets.
        for (bool joined = true; joined;) {
            joined = false;
            for (auto it = cover.begin(); it != cover.end(); ++it) {
                if (WorthJoining(*it, next)) {
                    next = Union(*it, next);
                    cover.erase(it);
                    joined = true;
                    break;
                }
            }
        }
        cover.push_back(next);
        if (static_cast<int>(cover.size()) > most) {
            // The two whose union wastes least become one.
            std::size_t bestA = 0;
            std::size_t bestB = 1;
            long leastWaste = -1;
            for (std::size_t a = 0; a < cover.size(); ++a) {
                for (std::size_t b = a + 1; b < cover.size(); ++b) {
                    const long waste = Union(cover[a], cover[b]).Area() - cover[a].Area() - cover[b].Area();
                    if (leastWaste < 0 || waste < leastWaste) {
                        leastWaste = waste;
                        bestA = a;
                        bestB = b;
                    }
                }
            }
            cover[bestA] = Union(cover[bestA], cover[bestB]);
            cover.erase(cover.begin() + static_cast<std::ptrdiff_t>(bestB));
        }
    }
    long covered = 0;
    for (const PixelBox& box : cover) covered += box.Area();
    if (static_cast<double>(covered) > MOST_OF_THE_SCREEN * static_cast<double>(screen.Area())) return std::nullopt;
    return cover;
}
