#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "ui/fit_rules.h"

/// Scales a strip to the canvas and pins it to one of its edges.
class SmartScaleLayout : public Component {
public:
    enum class LAYOUT_DIRECTION { TOP, BOTTOM, LEFT, RIGHT };

    static void Describe(Schema<SmartScaleLayout>& schema);

private:
    void Start() override;

    LAYOUT_DIRECTION direction = LAYOUT_DIRECTION::TOP;
    Ref<SceneNode> canvasRectTransform;
    Ref<SceneNode> anchorPoint;
    float baseSpace = 0;
};

std::vector<std::string_view> EnumNames(SmartScaleLayout::LAYOUT_DIRECTION);

/// Makes a background cover its canvas and keep the art's aspect.
class FullScreenBG : public Component {
public:
    static void Describe(Schema<FullScreenBG>& schema);

private:
    void Start() override;

    Vec2 originSize{1080, 1920};
};

/// Keeps a rectangle inside the bounds of its own node, however the rectangle grows.
class LimitRange : public Component {
public:
    static void Describe(Schema<LimitRange>& schema);

private:
    void Start() override;
    void LateUpdate() override;

    Ref<SceneNode> target;
    Vec3 originPos{0, 0, 0};
    FitRules::Bounds limits{-1, -1, -1, -1};
    bool started = false;
};

/// Makes its node as wide as its text.
class TextLayout : public Component {
private:
    void Start() override;
};
