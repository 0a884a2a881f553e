#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/schema.h"

class Image;

/// A picture that changes with the colour theme: entry i of `sprites` for theme i.
class UIThemeSwitcher : public Component {
public:
    static void Describe(Schema<UIThemeSwitcher>& schema);
    /// A theme without a sprite here leaves the picture as it is.
    void SwitchTheme(int idx);

private:
    Ref<Image> image;
    std::vector<SpritePtr> sprites;
};
