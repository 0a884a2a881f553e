/*
 * Turns the device's safe area into a top and a bottom padding once, at start, and applies them to
 * the node in the ways its layout lists. Start gets both paddings from FitRules, may add the
 * navigation bar's height to the bottom one, and then runs Apply for the listed types. doneAction
 * fires last, so its listeners find the paddings final and the node already adjusted.
 */
#include "ui/safe_area.h"

#include <set>

#include "engine/scene/scene_node.h"
#include "engine/scene/schema.h"
#include "engine/widgets/canvas.h"
#include "platform/device.h"
#include "platform/log.h"
#include "services/analytics_service.h"
#include "ui/android_utils.h"
#include "ui/fit_rules.h"

// The names stand in the order of TYPE's enumerators; keep the two lists in step.
std::vector<std::string_view> EnumNames(SafeArea::TYPE) {
    return {"top-panel", "bottom-panel", "top-edge", "bottom-edge", "top-position", "bottom-position"};
}

void SafeArea::Describe(Schema<SafeArea>& schema) {
    schema.Optional("canvasRect", &SafeArea::canvasRect);
    schema.Field("types", &SafeArea::types);
    schema.Field("moveUpForNavigationBar", &SafeArea::moveUpForNavigationBar);
    schema.Field("doneAction", &SafeArea::doneAction);
}

void SafeArea::Start() {
    // Without a canvas named, the padding is in the units of the screen's canvases, which every screen's root is.
    float scale = Canvas::Scale();
    if (canvasRect) {
        scale = canvasRect->LocalScale().y;
    } else {
        Log::Debug("SafeArea debug");
        for (const SceneNode* node = &Node(); node; node = node->Parent()) Log::Debug("{}", node->Name());
    }
    const Device::Area safe = Device::SafeArea();
    const auto screenHeight = static_cast<float>(Device::ScreenSize().height);
    const FitRules::Padding padding =
        FitRules::SafePadding({safe.x, safe.y, safe.width, safe.height}, screenHeight, scale);
    topPadding = padding.top;
    bottomPadding = padding.bottom;
    if (moveUpForNavigationBar) {
        // The bar counts as 0 when there is no AndroidUtils or the query throws. The exception is
        // only logged, so the types are still applied and doneAction still fires.
        float bar = 0;
        try {
            bar = static_cast<float>(AndroidUtils::Instance ? AndroidUtils::Instance->GetNavigationBarHeight() : 0) /
                  scale;
        } catch (const std::exception& error) {
            AnalyticsService::LogException(error);
        }
        bottomPadding += bar;
        Log::Debug("move up for navigation bar: {}", bar);
    }
    // Apply adds to what the node already has, so a type listed twice would pad twice; the set
    // drops duplicates. It also makes the order that of the enumerators, not that of the layout.
    for (const TYPE type : std::set<TYPE>(types.begin(), types.end())) Apply(type);
    doneAction.Invoke(*this);
}

void SafeArea::Apply(TYPE type) {
    SceneNode& node = Node();
    switch (type) {
        case TYPE::TOP_PANEL:
            node.SetSizeDelta(node.SizeDelta() + Vec2(0, topPadding));
            break;
        case TYPE::BOTTOM_PANEL:
            node.SetSizeDelta(node.SizeDelta() + Vec2(0, bottomPadding));
            break;
        case TYPE::TOP_EDGE:
            // Only the upper edge moves: with a padding of 60, an OffsetMax y of 0 becomes -60 and
            // the lower edge stays where it was.
            node.SetOffsets(node.OffsetMin(), node.OffsetMax() - Vec2(0, topPadding));
            break;
        case TYPE::BOTTOM_EDGE:
            node.SetOffsets(node.OffsetMin() + Vec2(0, bottomPadding), node.OffsetMax());
            break;
        case TYPE::TOP_POSITION:
            // Both position types move the node without resizing it, and set its z to 0.
            node.SetLocalPosition(Vec3(node.LocalPosition().x, node.LocalPosition().y - topPadding, 0));
            break;
        case TYPE::BOTTOM_POSITION:
            node.SetLocalPosition(Vec3(node.LocalPosition().x, node.LocalPosition().y + bottomPadding, 0));
            break;
    }
}
