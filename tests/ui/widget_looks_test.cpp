#include <gtest/gtest.h>

#include "core/saved_game_data.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "ui/look_switchers.h"
#include "ui/multi_language.h"
#include "ui/safe_area.h"
#include "ui_fixture.h"

namespace {

class WidgetLooksTest : public UiTest {
protected:
    SceneNode& Screen(const std::string& children) {
        return *Build("- name: screen\n  anchor: stretch\n  Canvas: {}\n  children:\n" + children).front();
    }
};

TEST_F(WidgetLooksTest, AThickButtonSinksOnlyWhileEnabledButAlwaysComesBack) {
    SceneNode& screen = Screen(R"(
    - name: button
      size: [400, 160]
      Image: {}
      Button: {}
      ThickButton: {buttonContent: content, offset: -12}
      children: [{name: content, size: [400, 160]}]
)");
    Step();
    SceneNode& content = *screen.Find("content");
    const Vec2 centre = screen.Find("button")->WorldBounds().Center();
    Queue(PlatformEvent::Type::TouchDown, centre);
    Step();
    EXPECT_FLOAT_EQ(content.LocalPosition().y, -12);
    Queue(PlatformEvent::Type::TouchUp, centre);
    Step();
    EXPECT_FLOAT_EQ(content.LocalPosition().y, 0);

    screen.Find("button")->Get<Button>()->SetInteractable(false);
    Queue(PlatformEvent::Type::TouchDown, centre);
    Step();
    EXPECT_FLOAT_EQ(content.LocalPosition().y, 0);
}

TEST_F(WidgetLooksTest, OwnTranslationsWinAndAMissingOneLeavesTheText) {
    SceneNode& screen = Screen("    - {name: pin, Text: {text: Lisbon}, MultiLanguage: {}}\n");
    Step();
    MultiLanguage& label = *screen.Find("pin")->Get<MultiLanguage>();
    label.multiLanguages = Translations{{Language::German, "Lissabon"}};
    SavedGameData::Instance->language = Language::Korean;
    label.OnLanguageChanged();
    EXPECT_EQ(screen.Find("pin")->Get<Text>()->GetText(), "Lisbon");
    SavedGameData::Instance->language = Language::German;
    label.OnLanguageChanged();
    EXPECT_EQ(screen.Find("pin")->Get<Text>()->GetText(), "Lissabon");
}

TEST_F(WidgetLooksTest, ThemesOutOfRangeAndScreensWithoutInsetsChangeNothing) {
    SceneNode& screen = Screen(R"(
    - {name: board, Image: {sprite: ui/card}, UIThemeSwitcher: {themeSprites: [ui/pill, ui/circle], targetImage: board}}
    - {name: bar, anchor: stretch-top, size: [0, 200], SafeArea: {canvasRect: screen, types: [top-panel, top-panel]}}
)");
    Step();
    UIThemeSwitcher& themes = *screen.Find("board")->Get<UIThemeSwitcher>();
    const SpritePtr before = screen.Find("board")->Get<Image>()->GetSprite();
    themes.SwitchTheme(2);
    themes.SwitchTheme(-1);
    EXPECT_EQ(screen.Find("board")->Get<Image>()->GetSprite(), before);
    themes.SwitchTheme(1);
    EXPECT_NE(screen.Find("board")->Get<Image>()->GetSprite(), before);

    EXPECT_FLOAT_EQ(screen.Find("bar")->Get<SafeArea>()->TopPadding(), 0);
    EXPECT_FLOAT_EQ(screen.Find("bar")->SizeDelta().y, 200);
}

}  // namespace
