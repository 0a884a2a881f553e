/*
 * Runs a four-page carousel and a row of four tabs on a stepped stage. A tab tap and a touch flick
 * both end in a page change, after which the tests step half a second so that the movement can
 * finish before position and visibility are read.
 */
#include "ui/horizontal_page_swiper.h"

#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "ui/tab_button.h"
#include "ui_fixture.h"

namespace {

class PageSwiperTest : public UiTest {
protected:
    PageSwiperTest() {
        // The tab group names the carousel as its swiper, and tabs and pages correspond by order.
        // With a view range of 1, pages more than one step from the current one are switched off.
        Build(R"(
- name: screen
  anchor: stretch
  Canvas: {}
  children:
    - name: carousel
      size: [1000, 800]
      HorizontalPageSwiper: {pageContent: pages, PageWidth: 1000, viewRange: 1}
      children:
        - name: pages
          children:
            - {name: page-0, size: [1000, 800]}
            - {name: page-1, size: [1000, 800]}
            - {name: page-2, size: [1000, 800]}
            - {name: page-3, size: [1000, 800]}
    - name: tabs
      anchor: bottom
      size: [900, 120]
      position: [0, 100]
      TabButtonGroup: {pageSwiper: carousel}
      RowLayout: {direction: horizontal, share: true}
      children:
        - {name: tab-0, TabButton: {objectOn: on-0}, Image: {}, children: [{name: on-0, active: false}]}
        - {name: tab-1, TabButton: {objectOn: on-1}, Image: {}, children: [{name: on-1, active: false}]}
        - {name: tab-2, TabButton: {objectOn: on-2}, Image: {}, children: [{name: on-2, active: false}]}
        - {name: tab-3, TabButton: {objectOn: on-3}, Image: {}, children: [{name: on-3, active: false}]}
)");
        // A frame runs before any bounds are read, since the row layout has to place the tabs
        // first.
        Step();
        swiper = Scenes::FindActive("carousel")->Get<HorizontalPageSwiper>();
    }

    static Vec2 Centre(std::string_view name) { return Scenes::FindActive(name)->WorldBounds().Center(); }

    HorizontalPageSwiper* swiper = nullptr;
};

TEST_F(PageSwiperTest, ATabTurnsTheCarouselToItsPageAndMarksItselfAlone) {
    Tap(Centre("tab-2"));
    Seconds(0.5f);
    EXPECT_EQ(swiper->CurrentPageIdx(), 2);
    EXPECT_FLOAT_EQ(swiper->CurrentPos(), 2);
    // Marks and pages may be inactive, so they are looked up from the root of everything rather
    // than with FindActive.
    EXPECT_TRUE(Scenes::Everything().Find("on-2")->ActiveSelf());
    EXPECT_FALSE(Scenes::Everything().Find("page-0")->ActiveSelf());  // Beyond the view range.

    Tap(Centre("tab-0"));
    Seconds(0.5f);
    EXPECT_EQ(swiper->CurrentPageIdx(), 0);
    EXPECT_FALSE(Scenes::Everything().Find("on-2")->ActiveSelf());
    // The pages are 0 to 3, so a move to 4 is refused.
    EXPECT_FALSE(swiper->MoveTo(4, true));
}

TEST_F(PageSwiperTest, AQuickFlickTurnsOnePageAndAFlickPastTheStartSnapsBack) {
    const Vec2 centre = Centre("carousel");
    // Each event gets a frame of its own, so the touch lasts three frames, about 0.05 seconds.
    // Over that time 120 units is only 0.12 of a page: the nearest page would still be the old
    // one, and it is the speed that turns it.
    auto flick = [&](float dx) {
        Queue(PlatformEvent::Type::TouchDown, centre);
        Step();
        Queue(PlatformEvent::Type::TouchMove, centre + Vec2(dx / 2, 0));
        Step();
        Queue(PlatformEvent::Type::TouchMove, centre + Vec2(dx, 0));
        Step();
        Queue(PlatformEvent::Type::TouchUp, centre + Vec2(dx, 0));
        Step();
        Seconds(0.5f);
    };
    flick(-120);
    EXPECT_EQ(swiper->CurrentPageIdx(), 1);
    flick(120);
    EXPECT_EQ(swiper->CurrentPageIdx(), 0);
    // Page 0 has no neighbour on this side, so the carousel must return to exactly 0 and not rest
    // at a stretched position.
    flick(120);
    EXPECT_EQ(swiper->CurrentPageIdx(), 0);
    EXPECT_FLOAT_EQ(swiper->CurrentPos(), 0);
}

}  // namespace
