/*
 * Builds a label with a Text and a TextFitter, runs a frame and compares the node's size with what
 * the text itself reports as preferred. Measuring that way keeps the tests free of fixed glyph
 * widths. Each change of text is followed by another Step before the size is read.
 */
#include <gmock/gmock.h>

#include "engine/text/text.h"
#include "engine/widgets/recorder.h"

namespace {

class TextFitterTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        RegisterComponent<Text>("Text");
        RegisterComponent<TextFitter>("TextFitter");
    }
};

TEST_F(TextFitterTest, SizesItsNodeToItsTextWithinTheBounds) {
    SceneNode& label = *Build(R"yaml(
- name: label
  size: [10, 60]
  Text: {text: Play, size: 40}
  TextFitter: {least: 20, limit: 400}
)yaml")[0];
    Text& text = *label.Get<Text>();
    Step();
    const float play = text.PreferredWidth();
    // Shows that the text is wider than least, so the equality below is not just the lower bound.
    EXPECT_GT(play, 20);
    EXPECT_FLOAT_EQ(label.Size().x, play);
    EXPECT_FLOAT_EQ(label.Size().y, 60);

    text.SetText("Play the daily puzzle and keep the stamps that you earn");
    Step();
    // Without a text that is too long, the limit would not be tested.
    EXPECT_GT(text.PreferredWidth(), 400);
    EXPECT_FLOAT_EQ(label.Size().x, 400) << "at the limit the text shrinks instead";
    text.SetText("");
    Step();
    // Empty text falls back to least.
    EXPECT_FLOAT_EQ(label.Size().x, 20);
}

TEST_F(TextFitterTest, AVerticalFitterTakesTheHeightOfTheWrappedText) {
    SceneNode& label = *Build(R"yaml(
- name: label
  size: [300, 10]
  Text: {text: "Find a picture pack on the world map and cut it into pieces", size: 40}
  TextFitter: {direction: vertical}
)yaml")[0];
    Step();
    const float height = label.Get<Text>()->PreferredHeight();
    EXPECT_GT(height, 2 * 40) << "it wraps to more than two lines";
    EXPECT_FLOAT_EQ(label.Size().y, height);
    EXPECT_FLOAT_EQ(label.Size().x, 300);
}

}  // namespace
