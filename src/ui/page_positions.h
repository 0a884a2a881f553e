#pragma once

#include <optional>
#include <vector>

/// Where the pages of a horizontal carousel lie for a continuous page position: the rules apart from the nodes.
namespace PagePositions {

/// How far past an end a drag can pull the pages, in pages.
inline constexpr float STRETCH = 0.4f;
/// A drag shorter than this (seconds) is a flick that turns one page.
inline constexpr float FLICK_SECONDS = 0.3f;

struct Placed {
    int page = 0;
    float x = 0;  ///< In the container's units.
    bool shown = false;
};

struct Layout {
    int currentPageIdx = 0;  ///< The page nearest to the position, from 0 to N - 1.
    std::vector<Placed> pages;
};

/// Halves go to the even neighbour.
int Nearest(float position);

/// The non-negative remainder.
float Wrap(float position, int count);
int Wrap(int page, int count);

Layout LayOut(float currentPos, int count, float pageWidth, int viewRange, bool loop);

/// The position under a finger that has moved `pages` pages to the right since the drag began at `start`; past an
/// end without loop the pages follow ever more slowly.
float Dragged(float start, float pages, int count, bool loop);

/// The page that a drag's end turns to: a flick's neighbour when there is one, else the nearest page.
int DragTarget(float currentPos, float dx, float seconds, int count, bool loop);

/// The position to centre `target` from `currentPos`: in loop mode the short way round, which may lie outside
/// [0, N) until the move has ended.
float CentreTarget(int target, float currentPos, int count, bool loop);

}  // namespace PagePositions
