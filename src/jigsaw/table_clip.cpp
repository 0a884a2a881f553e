/*
 * Narrows the draw list's clip to the strip between the two bars, and skips the children when
 * nothing of it is left.
 */
#include "jigsaw/table_clip.h"

#include <algorithm>

#include "engine/scene/schema.h"

void TableClip::Describe(Schema<TableClip>& schema) {
    schema.Field("above", &TableClip::above);
    schema.Field("below", &TableClip::below);
    schema.Field("inset", &TableClip::inset);
}

DrawStep::Children TableClip::Draw(DrawList& list) {
    if (!IsRunning()) return Children::Draw;
    Rect seen = Node().WorldBounds();
    float top = seen.y + seen.height;
    float bottom = seen.y;
    // World y grows upwards, so adding the inset reaches into the bar: a lower edge at 900 with
    // inset 20 clips at 920.
    if (above && above->ActiveInHierarchy()) top = std::min(top, above->WorldBounds().y + inset);
    if (below && below->ActiveInHierarchy()) {
        const Rect band = below->WorldBounds();
        bottom = std::max(bottom, band.y + band.height - inset);
    }
    seen.y = bottom;
    // Bars that overlap give a height of 0, not a negative one.
    seen.height = std::max(0.0f, top - bottom);
    list.state.clip = list.state.clip.Intersection(seen);
    return list.state.clip.width > 0 && list.state.clip.height > 0 ? Children::Draw : Children::Skip;
}
