/*
 * Fits top-level nodes to the screen, and narrows the drawing state for what lies below groups and
 * clips. The scale is worked out from the stage's screen size at each call, so a node must be
 * fitted again once that size changes. The drawing steps change `list.state` in place and do not
 * restore it.
 */
#include "engine/widgets/canvas.h"

#include <algorithm>

#include "engine/scene/schema.h"
#include "engine/scene/stage.h"

namespace {

constexpr Vec2 REFERENCE_SCREEN{1080, 1920};  // Canvas units that always fit.

}  // namespace

void Canvas::Describe(Schema<Canvas>& schema) {
    schema.Field("order", &Canvas::order);
    schema.Optional("camera", &Canvas::camera);
}

float Canvas::Scale() {
    const Vec2 screen = Stage::Current().ScreenSize();
    // The smaller ratio wins, so that both sides fit. A screen of 2160 x 2880 gives min(2, 1.5) =
    // 1.5, and FitToScreen makes the node 1440 x 1920 units.
    return std::min(screen.x / REFERENCE_SCREEN.x, screen.y / REFERENCE_SCREEN.y);
}

void Canvas::FitToScreen() {
    SceneNode& node = Node();
    const float scale = Scale();
    node.SetAnchors({0, 0}, {0, 0});
    node.SetPivot({0, 0});
    node.SetSizeDelta(Stage::Current().ScreenSize() / scale);
    node.SetAnchoredPosition({0, 0});
    node.SetLocalScale(Vec3(scale, scale, 1));
}

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
    schema.Field("alpha", &CanvasGroup::alpha);
    schema.Field("interactable", &CanvasGroup::interactable);
    schema.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

DrawStep::Children CanvasGroup::Draw(DrawList& list) {
    if (!IsRunning()) return Children::Draw;
    // Multiplied into the opacity already there: 0.5 under 0.5 gives 0.25.
    list.state.opacity *= alpha;
    return list.state.opacity > 0 ? Children::Draw : Children::Skip;
}

DrawStep::Children RectClip::Draw(DrawList& list) {
    if (!IsRunning()) return Children::Draw;
    list.state.clip = list.state.clip.Intersection(Node().WorldBounds());
    return list.state.clip.width > 0 && list.state.clip.height > 0 ? Children::Draw : Children::Skip;
}
