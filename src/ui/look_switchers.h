#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class Image;
class Slider;

/// Colours a set of nodes at once: their images and texts.
class ColorGroup : public Component {
public:
    static void Describe(Schema<ColorGroup>& schema);

    /// Without a list, the node's direct children.
    void SetColor(Color colour);

private:
    std::vector<Ref<SceneNode>> objList;
};

/// Shows the sprite of the chosen board theme.
class UIThemeSwitcher : public Component {
public:
    static void Describe(Schema<UIThemeSwitcher>& schema);

    /// An index out of range changes nothing.
    void SwitchTheme(int idx);

private:
    std::vector<SpritePtr> themeSprites;
    Ref<Image> targetImage;
};

/// Moves a handle round a circle as its slider's value goes from 0 to 1.
class RadialProgress : public Component {
public:
    static void Describe(Schema<RadialProgress>& schema);

private:
    void Start() override;
    void LateUpdate() override;

    Ref<Slider> slider;
    Ref<SceneNode> handle;
    float radius = 100;
    float angleOffset = 0;  // Degrees.
};

/// A pointing finger that stays on its target.
class GuideFinger : public Component {
public:
    static void Describe(Schema<GuideFinger>& schema);

    Ref<SceneNode> target;

private:
    void LateUpdate() override;
};
