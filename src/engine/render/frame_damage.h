// Where one frame differs from the last, so that only that much is drawn again.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/draw_list.h"
#include "platform/window.h"

/// The world rectangles in which `now` may draw other pixels than `before`: under each quad that one list draws and the
/// other does not, and under each that both draw but in another order among the rest. Outside them both lists lay the
/// same quads over each pixel in the same order. Absent when the lists view different parts of the world, so that every
/// pixel may differ. Call it while the materials and textures of `now` still live; `before` must have made its keys
/// while its own did (`DrawList::BatchKeys`).
std::optional<std::vector<Rect>> ChangedAreas(const DrawList& before, const DrawList& now);

/// Covers the boxes with at most `most` boxes inside `screen`, joining those that lie close, so that each costs one
/// pass over the list. Absent when that would cover so much of the screen that drawing it whole costs no more.
std::optional<std::vector<PixelBox>> CoverChanges(const std::vector<PixelBox>& boxes, const PixelBox& screen, int most);
