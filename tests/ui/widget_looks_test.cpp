/*
 * Checks how widgets change their looks in response to touches, language, theme and the phone's
 * safe area. Each test builds a screen from YAML, runs a frame with `Step()` so that components
 * and layout take effect, then changes an input and reads back positions, texts or sprites.
 * Touches are queued and are seen only in the next `Step()`, whereas language and theme changes
 * are made by direct calls.
 */
#include <gtest/gtest.h>

#include "core/saved_game_data.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "platform/phone/stand_ins.h"
#include "ui/look_switchers.h"
#include "ui/multi_language.h"
#include "ui/safe_area.h"
#include "ui_fixture.h"

namespace {

class WidgetLooksTest : public UiTest {
protected:
    // The text is pasted beneath `children:`, so its entries must be indented by four spaces or
    // more to parse as children of the screen.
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
    // The centre is taken once, before any touch, and serves for all later ones: it belongs to the
    // button, while only its content moves.
    const Vec2 centre = screen.Find("button")->WorldBounds().Center();
    Queue(PlatformEvent::Type::TouchDown, centre);
    Step();
    EXPECT_FLOAT_EQ(content.LocalPosition().y, -12);
    Queue(PlatformEvent::Type::TouchUp, centre);
    Step();
    EXPECT_FLOAT_EQ(content.LocalPosition().y, 0);

    // The content is back at 0 by now, so a press that still sank it would show as -12.
    screen.Find("button")->Get<Button>()->SetInteractable(false);
    Queue(PlatformEvent::Type::TouchDown, centre);
    Step();
    EXPECT_FLOAT_EQ(content.LocalPosition().y, 0);
}

TEST_F(WidgetLooksTest, OwnTranslationsWinAndAMissingOneLeavesTheText) {
    SceneNode& screen = Screen("    - {name: pin, Text: {text: Lisbon}, MultiLanguage: {}}\n");
    Step();
    MultiLanguage& label = *screen.Find("pin")->Get<MultiLanguage>();
    // The table holds German alone. Korean therefore has no entry and must keep "Lisbon", while
    // German must replace it.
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
    // Two theme sprites make 0 and 1 the valid indices, so 2 and -1 lie just outside on either
    // side. The board starts with `ui/card`, which is in neither slot, so clamping a bad index to
    // a valid one would be noticed.
    themes.SwitchTheme(2);
    themes.SwitchTheme(-1);
    EXPECT_EQ(screen.Find("board")->Get<Image>()->GetSprite(), before);
    themes.SwitchTheme(1);
    EXPECT_NE(screen.Find("board")->Get<Image>()->GetSprite(), before);

    // Without insets there is nothing to add, even with `top-panel` listed twice, and the height
    // stays at 200.
    EXPECT_FLOAT_EQ(screen.Find("bar")->Get<SafeArea>()->TopPadding(), 0);
    EXPECT_FLOAT_EQ(screen.Find("bar")->SizeDelta().y, 200);
}

TEST_F(WidgetLooksTest, UnderANotchTheHeaderMovesDownAndTheListBetweenItAndTheGestureBarShrinks) {
    // A cut-out of 80 pixels at the top and a gesture bar of 30 at the bottom; no canvas named, as in the shared
    // header style, so the paddings are in the screen canvas's units.
    StandIns::SetSafeArea(0, 30, 1080, 1920 - 80 - 30);
    SceneNode& screen = Screen(R"(
    - {name: header, anchor: stretch-top, size: [0, 200], SafeArea: {types: [top-position]}}
    - {name: list, anchor: stretch, margins: [0, 100, 0, 200], SafeArea: {types: [top-edge, bottom-edge]}}
    - {name: dock, anchor: stretch-bottom, size: [0, 100], position: [0, 0], SafeArea: {types: [bottom-position]}}
)");
    Step();
    const Rect header = screen.Find("header")->WorldBounds();
    const Rect list = screen.Find("list")->WorldBounds();
    const Rect dock = screen.Find("dock")->WorldBounds();
    // World y runs upwards, so `y + height` is a top edge. The header hangs from 1840 and the list
    // ends 200 lower, at 1640.
    EXPECT_FLOAT_EQ(header.y + header.height, 1920 - 80);
    EXPECT_FLOAT_EQ(list.y + list.height, 1920 - 80 - 200) << "the list still starts below the header";
    // The list's own bottom margin of 100 is kept and the gesture bar's 30 comes on top of it.
    EXPECT_FLOAT_EQ(list.y, 100 + 30);
    EXPECT_FLOAT_EQ(dock.y, 30);
}

}  // namespace
