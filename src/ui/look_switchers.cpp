/*
 * Small components that change how nodes look or where they sit. ColorGroup and UIThemeSwitcher
 * act when called, while RadialProgress and GuideFinger place a node anew in each LateUpdate, from
 * the slider's value or the target's position at that moment.
 */
#include "ui/look_switchers.h"

#include <cmath>
#include <numbers>

#include "engine/scene/scene_node.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"

void ColorGroup::Describe(Schema<ColorGroup>& schema) {
    schema.Field("objList", &ColorGroup::objList);
}

void ColorGroup::SetColor(Color colour) {
    std::vector<SceneNode*> nodes;
    for (const Ref<SceneNode>& node : objList) {
        if (node) nodes.push_back(node.Get());
    }
    // The children stand in only for an empty list; a list that holds nothing but null entries
    // colours nothing.
    if (objList.empty()) nodes = Node().Children();
    for (SceneNode* node : nodes) {
        if (Image* image = node->Get<Image>()) image->SetColor(colour);
        if (Text* text = node->Get<Text>()) text->SetColor(colour);
    }
}

void UIThemeSwitcher::Describe(Schema<UIThemeSwitcher>& schema) {
    schema.Field("themeSprites", &UIThemeSwitcher::themeSprites);
    schema.Optional("targetImage", &UIThemeSwitcher::targetImage);
    schema.Handler("SwitchTheme", &UIThemeSwitcher::SwitchTheme);
}

void UIThemeSwitcher::SwitchTheme(int idx) {
    if (targetImage && idx >= 0 && idx < static_cast<int>(themeSprites.size())) {
        targetImage->SetSprite(themeSprites[static_cast<std::size_t>(idx)]);
    }
}

void RadialProgress::Describe(Schema<RadialProgress>& schema) {
    schema.Field("handle", &RadialProgress::handle);
    schema.Field("radius", &RadialProgress::radius);
    schema.Field("angleOffset", &RadialProgress::angleOffset);
}

void RadialProgress::Start() {
    slider = Node().Get<Slider>();
}

void RadialProgress::LateUpdate() {
    if (!slider) return;
    // A full turn per unit of slider value, in radians, plus the offset. Value 0.25 with an offset
    // of 90 gives pi, which puts the handle at (-radius, 0).
    const float angle = 2 * std::numbers::pi_v<float> * slider->Value() + angleOffset * std::numbers::pi_v<float> / 180;
    handle->SetLocalPosition(Vec3(radius * std::cos(angle), radius * std::sin(angle), 0));
}

void GuideFinger::Describe(Schema<GuideFinger>& schema) {
    schema.Optional("target", &GuideFinger::target);
}

void GuideFinger::LateUpdate() {
    // Goes by Position rather than LocalPosition, so the target may have another parent.
    if (target) Node().SetPosition(target->Position());
}
