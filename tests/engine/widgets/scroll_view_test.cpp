#include <gmock/gmock.h>

#include "engine/widgets/recorder.h"
#include "engine/widgets/scroll_motion.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A list 600 x 400 in the middle of the screen, whose content is 1200 high and may rise by 800.
constexpr Vec2 ITEM{540, 1060};  // The first item's centre on the screen.
constexpr float RANGE = 800;

/// Passes mostly vertical drags on to the scroll view around it, as a horizontal carousel does.
class Carousel : public Component, public DragHandler {
public:
    static void Describe(Schema<Carousel>& schema) { schema.Field("scrollView", &Carousel::scrollView); }

    void OnBeginDrag(PointerEvent& event) override {
        passing =
            std::abs(event.position.y - event.pressPosition.y) > std::abs(event.position.x - event.pressPosition.x);
        if (passing) scrollView->OnBeginDrag(event);
    }
    void OnDrag(PointerEvent& event) override {
        if (passing) scrollView->OnDrag(event);
    }
    void OnEndDrag(PointerEvent& event) override {
        if (passing) scrollView->OnEndDrag(event);
    }

    Ref<ScrollView> scrollView;
    bool passing = false;
};

class ScrollViewTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        RegisterComponent<Carousel>("Carousel");
        auto nodes = Build(R"yaml(
- name: list
  size: [600, 400]
  Recorder: {}
  ScrollView: {content: content, onScrolled: "Recorder::Note(scrolled)"}
  children:
    - name: viewport
      anchor: stretch
      children:
        - name: content
          anchor: stretch-top
          size: [0, 1200]
          children:
            - name: item
              anchor: top
              position: [0, -50]
              size: [400, 100]
              Button: {onClick: "Recorder::Note(item)"}
            - name: carousel
              anchor: top
              position: [0, -200]
              size: [600, 200]
              Carousel: {scrollView: list}
)yaml");
        recorder = nodes[0]->Get<Recorder>();
        scroll = nodes[0]->Get<ScrollView>();
        Step();
    }

    float Offset() const { return scroll->Content().AnchoredPosition().y; }
    /// Lets go of the content and waits until it stands still.
    void Settle() {
        for (int i = 0; i < 600 && (Step(), Offset() != last); ++i) last = Offset();
    }

    Recorder* recorder = nullptr;
    ScrollView* scroll = nullptr;
    float last = -1;
};

TEST_F(ScrollViewTest, ADragOfTwentyPixelsScrollsAndDoesNotClick) {
    Tap(ITEM);
    EXPECT_THAT(recorder->journal, ElementsAre("item"));
    recorder->journal.clear();
    Drag(ITEM, {0, 20});
    EXPECT_GT(Offset(), 0);
    EXPECT_THAT(recorder->journal, ::testing::Not(::testing::Contains("item")));
    EXPECT_THAT(recorder->journal, ::testing::Contains("scrolled"));
    EXPECT_TRUE(scroll->Viewport().Get<RectClip>()) << "the viewport clips";
}

TEST_F(ScrollViewTest, AFlickGlidesOnAndComesToRestInsideTheRange) {
    Drag(ITEM, {0, 300}, 3);
    const float released = Offset();
    Settle();
    EXPECT_GT(Offset(), released + 100) << "it glides on after the finger lifts";
    EXPECT_GE(Offset(), 0);
    EXPECT_LE(Offset(), RANGE);
    // A flick past the end springs back to it exactly.
    Drag(ITEM, {0, 400}, 2);
    Drag(ITEM, {0, 400}, 2);
    Settle();
    EXPECT_FLOAT_EQ(Offset(), RANGE);
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 0) << "the bottom shows";
}

TEST_F(ScrollViewTest, PulledPastTheEndItFollowsReluctantlyAndSpringsBack) {
    Touch(PlatformEvent::Type::TouchDown, ITEM);
    Step();
    Touch(PlatformEvent::Type::TouchMove, ITEM - Vec2(0, 10));
    Step();
    Touch(PlatformEvent::Type::TouchMove, ITEM - Vec2(0, 210));
    Step(5);
    EXPECT_LT(Offset(), -50);
    EXPECT_GT(Offset(), -200);
    Touch(PlatformEvent::Type::TouchUp, ITEM - Vec2(0, 210));
    Settle();
    EXPECT_FLOAT_EQ(Offset(), 0);
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1) << "the top shows";
}

TEST_F(ScrollViewTest, TheWheelScrollsWithinTheRange) {
    PlatformEvent wheel;
    wheel.type = PlatformEvent::Type::Wheel;
    wheel.x = ITEM.x;
    wheel.y = ITEM.y;
    wheel.notches = -1;
    events.push_back(wheel);
    Step();
    EXPECT_FLOAT_EQ(Offset(), 120);
    wheel.notches = -20;
    events.push_back(wheel);
    Step();
    EXPECT_FLOAT_EQ(Offset(), RANGE);
    scroll->SetNormalizedPosition({0, 0.5f});
    EXPECT_FLOAT_EQ(Offset(), RANGE / 2);
}

TEST_F(ScrollViewTest, AChildThatTakesDragsMayPassThemOn) {
    const Vec2 carousel{540, 860};  // The carousel's middle, 300 below the list's top.
    Drag(carousel, {100, 0});
    EXPECT_FLOAT_EQ(Offset(), 0) << "a sideways drag stays with the carousel";
    Drag(carousel, {0, 100});
    EXPECT_GT(Offset(), 50);
}

/// Counts how often its node is drawn.
class DrawCount : public Component, public DrawStep {
public:
    static void Describe(Schema<DrawCount>& /*schema*/) {}
    Children Draw(DrawList& /*list*/) override {
        ++draws;
        return Children::Draw;
    }
    int draws = 0;
};

TEST_F(ScrollViewTest, ItemsScrolledOutOfTheViewportAreNotDrawnButATagHangingIntoItIs) {
    RegisterComponent<DrawCount>("DrawCount");
    // Items 100 high, one after another below the top of a list 400 high; each has a tag that hangs 20 below it.
    std::string items;
    for (int i = 0; i < 12; ++i) {
        items += "            - {name: row" + std::to_string(i) + ", anchor: top, size: [300, 100], position: [0, " +
                 std::to_string(-50 - 100 * i) +
                 "], DrawCount: {}, children: [{name: tag, anchor: bottom, size: [40, 40], position: [0, -20], "
                 "DrawCount: {}}]}\n";
    }
    SceneNode& list = *Build(R"yaml(
- name: long
  size: [600, 400]
  ScrollView: {content: content}
  children:
    - name: viewport
      anchor: stretch
      children:
        - name: content
          anchor: stretch-top
          size: [0, 1200]
          children:
)yaml" + items)[0];
    Step();
    const auto drawn = [&] {
        DrawList drawList;
        drawList.Begin({0, 0, 1080, 1920});
        drawList.AddTree(list);
        std::vector<std::string> rows;
        SceneNode& content = *list.Find("content");
        for (int i = 0; i < content.ChildCount(); ++i) {
            SceneNode& row = content.Child(i);
            if (row.Get<DrawCount>()->draws > 0) rows.push_back(row.Name());
            if (row.Child(0).Get<DrawCount>()->draws > 0) rows.push_back(row.Name() + "/tag");
            row.Get<DrawCount>()->draws = 0;
            row.Child(0).Get<DrawCount>()->draws = 0;
        }
        return rows;
    };
    // Four rows fill the viewport; the fifth lies just below it, near enough for what hangs off its edges to show.
    EXPECT_THAT(drawn(), ElementsAre("row0", "row0/tag", "row1", "row1/tag", "row2", "row2/tag", "row3", "row3/tag",
                                     "row4", "row4/tag"));
    list.Get<ScrollView>()->SetNormalizedPosition({0, 0});
    Step();
    // At the bottom the last rows show, with the one above them that the margin reaches.
    EXPECT_THAT(drawn(), ElementsAre("row6", "row6/tag", "row7", "row7/tag", "row8", "row8/tag", "row9", "row9/tag",
                                     "row10", "row10/tag", "row11", "row11/tag"));
}

TEST(ScrollMotion, RubberBandAndCoasting) {
    struct Case {
        float beyond, view, shownLow, shownHigh;
    };
    for (const Case& c :
         {Case{0, 400, 0, 0}, Case{100, 400, 40, 50}, Case{-100, 400, -50, -40}, Case{10000, 400, 370, 400}}) {
        const float shown = ScrollMotion::RubberBand(c.beyond, c.view);
        EXPECT_GE(shown, c.shownLow) << c.beyond;
        EXPECT_LE(shown, c.shownHigh) << c.beyond;
    }
    // Gliding slows to a stop; past an end the spring takes it back and lets go there.
    ScrollMotion::Step glide{0, 1000};
    for (int i = 0; i < 600; ++i) glide = ScrollMotion::Coast(glide.position, glide.velocity, -1e6f, 1e6f, 1.0f / 60);
    EXPECT_EQ(glide.velocity, 0);
    EXPECT_NEAR(glide.position, 1000 / -std::log(0.135f), 20);
    ScrollMotion::Step spring{-150, 0};
    for (int i = 0; i < 60; ++i) spring = ScrollMotion::Coast(spring.position, spring.velocity, 0, 10, 1.0f / 60);
    EXPECT_EQ(spring.position, 0);
    EXPECT_EQ(spring.velocity, 0);
}

}  // namespace
