// How canvas groups and clips change the drawing of what lies below them.

#include "engine/widgets/canvas.h"

#include "engine/scene/scene_node.h"

DrawStep::Children CanvasGroup::Draw(DrawList& list) {
    if (!Enabled()) return Children::Draw;
    list.state.opacity *= alpha;
    return list.state.opacity > 0 ? Children::Draw : Children::Skip;
}

DrawStep::Children RectClip::Draw(DrawList& list) {
    if (!Enabled()) return Children::Draw;
    list.state.clip = list.state.clip.Intersection(Node().WorldBounds());
    return list.state.clip.width > 0 && list.state.clip.height > 0 ? Children::Draw : Children::Skip;
}
