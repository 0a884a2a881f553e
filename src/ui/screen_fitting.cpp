/*
 * Fits nodes to the canvas, to a rectangle or to their text. SmartScaleLayout and FullScreenBG do
 * so once at start with sizes worked out by FitRules, and TextLayout once through a queued action.
 * LimitRange records its bounds at start and then corrects its target in each LateUpdate.
 */
#include "ui/screen_fitting.h"

#include "actions/instants.h"
#include "actions/scene_node_ext.h"
#include "engine/scene/scene_node.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "engine/widgets/canvas.h"

std::vector<std::string_view> EnumNames(SmartScaleLayout::LAYOUT_DIRECTION) {
    return {"top", "bottom", "left", "right"};
}

void SmartScaleLayout::Describe(Schema<SmartScaleLayout>& schema) {
    schema.Field("direction", &SmartScaleLayout::direction);
    schema.Field("canvasRectTransform", &SmartScaleLayout::canvasRectTransform);
    schema.Field("anchorPoint", &SmartScaleLayout::anchorPoint);
    schema.Field("baseSpace", &SmartScaleLayout::baseSpace);
}

void SmartScaleLayout::Start() {
    // The cast goes by number, so LAYOUT_DIRECTION and FitRules::Edge must list their edges in the
    // same order.
    const auto edge = static_cast<FitRules::Edge>(direction);
    SceneNode& node = Node();
    const Vec3 anchor = anchorPoint->LocalPosition();
    const FitRules::Scaled scaled = FitRules::SmartScale(edge, canvasRectTransform->Size(), node.Size(),
                                                         {anchor.x, anchor.y}, baseSpace, node.LocalPosition());
    node.SetLocalScale(scaled.scale);
    node.SetLocalPosition(scaled.localPosition);
}

void FullScreenBG::Describe(Schema<FullScreenBG>& schema) {
    schema.Field("originSize", &FullScreenBG::originSize);
}

void FullScreenBG::Start() {
    const Canvas* canvas = Node().GetAbove<Canvas>();
    if (!canvas) return;
    const SceneNode& area = canvas->Node();
    const Vec2 size = area.Parent() ? area.SizeDelta() : area.Size();
    Node().SetSizeDelta(FitRules::CoverSize(size, originSize));
}

void LimitRange::Describe(Schema<LimitRange>& schema) {
    schema.Field("target", &LimitRange::target);
}

void LimitRange::Start() {
    // The target's starting position is kept, because every later correction is worked out from it
    // and not from a position already corrected.
    originPos = target->Position();
    const Rect own = Node().LocalRect();
    const Vec3 at = Node().Position();
    // The bounds are left, right, top and bottom, moved from the node's own space to its position:
    // a rectangle from x -100 with width 200, on a node at x 500, gives 400 and 600. They are not
    // taken again if the node moves later.
    limits = {own.x + at.x, own.x + own.width + at.x, own.y + own.height + at.y, own.y + at.y};
    started = true;
}

void LimitRange::LateUpdate() {
    // Until Start has run, `limits` holds only its placeholder values.
    if (!started || !target) return;
    const FitRules::Correction correction = FitRules::KeepInside(limits, originPos, target->SizeDelta());
    if (!correction.x && !correction.y) return;
    Vec3 position = target->Position();
    // Each axis is corrected on its own; one without a correction keeps its current coordinate.
    if (correction.x) position.x = *correction.x;
    if (correction.y) position.y = *correction.y;
    target->SetPosition(position);
}

void TextLayout::Start() {
    // At the action manager's next step, once the text has its font and size.
    Actions::SceneNodeExt::RunAction(&Node(), Actions::CallFunc::Create(Bind(this, [this] {
        // The text is looked up when the action runs. Only the width changes, and a node without a
        // text keeps its size.
        const Text* text = Node().Get<Text>();
        if (text) Node().SetSize({text->PreferredWidth(), Node().Size().y});
    })));
}
