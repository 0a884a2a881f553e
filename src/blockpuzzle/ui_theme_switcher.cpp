/*
 * Shows the sprite at the chosen theme's index, and keeps the present one when the index is out of
 * range or its entry is empty.
 */
#include "blockpuzzle/ui_theme_switcher.h"

#include "engine/widgets/image.h"

void UIThemeSwitcher::Describe(Schema<UIThemeSwitcher>& schema) {
    schema.Field("image", &UIThemeSwitcher::image);
    schema.Field("sprites", &UIThemeSwitcher::sprites);
}

void UIThemeSwitcher::SwitchTheme(int idx) {
    if (idx >= 0 && idx < static_cast<int>(sprites.size()) && sprites[idx]) image->SetSprite(sprites[idx]);
}
