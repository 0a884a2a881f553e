// Frames that draw only where they differ from the last, held pixel by pixel against the same frames drawn whole:
// on the animated map, a dialog sliding in, a scrolled list and a piece dragged over a board, both where the window
// keeps its frame and where a texture keeps it.

#include <algorithm>
#include <cstdlib>

#include "menu_journey.h"

namespace {

/// At most one level of difference in any channel: drivers may round a blend the other way.
constexpr int MOST_DIFFERENCE = 1;

class PartialFrames : public MenuJourney, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        MenuJourney::SetUp();
        if (GetParam()) driver->GetGame().KeepFrameInTexture();
        // The first frame is drawn whole, and those after it over it.
        Frame();
    }

    /// One frame, drawn as the player's program draws it; a frame that drew anything must equal its whole redraw.
    void Frame() {
        ::Game& game = driver->GetGame();
        driver->Step(1, true, true);
        if (!game.LastFrameWasPartial()) return;
        ++partial;
        const Bitmap shown = game.Shown();
        const Bitmap whole = game.RedrawnWhole();
        ASSERT_EQ(shown.width, whole.width);
        ASSERT_EQ(shown.height, whole.height);
        int worst = 0;
        std::size_t at = 0;
        for (std::size_t i = 0; i < shown.pixels.size(); ++i) {
            const int difference = std::abs(int(shown.pixels[i]) - int(whole.pixels[i]));
            if (difference > worst) {
                worst = difference;
                at = i / 4;
            }
        }
        ASSERT_LE(worst, MOST_DIFFERENCE)
            << "in " << Scenes::CurrentName() << " at pixel (" << at % std::size_t(shown.width) << ", "
            << at / std::size_t(shown.width) << ") from the top left, frame " << frames;
        ++frames;
    }

    void Frames(int count) {
        for (int i = 0; i < count && !HasFatalFailure(); ++i) Frame();
    }

    /// A finger's drag in even steps, a frame drawn at each.
    void Drag(Vec2 from, Vec2 to, int steps) {
        driver->Touch(0, PlatformEvent::Type::TouchDown, from);
        Frame();
        for (int i = 1; i <= steps && !HasFatalFailure(); ++i) {
            driver->Touch(0, PlatformEvent::Type::TouchMove, from + (to - from) * (float(i) / float(steps)));
            Frame();
        }
        driver->Touch(0, PlatformEvent::Type::TouchUp, to);
        Frame();
    }

    int partial = 0;
    int frames = 0;
};

TEST_P(PartialFrames, OnTheMapAndInADialogSlidingInEqualWholeFrames) {
    // Once the map has glided to its place, what moves on it is small.
    driver->Step(240);
    Frames(90);
    const int onTheMap = partial;
    EXPECT_GE(onTheMap, 10) << "the map's animations change a little of a frame";
    driver->QueueEvent(PlatformEvent::Type::Back);
    Frames(40);
    EXPECT_TRUE(Scenes::FindActive("msg-box-exit") || partial > onTheMap) << "the exit question slid in";
}

TEST_P(PartialFrames, InAScrolledListEqualWholeFrames) {
    Tap("store");
    WaitForScene("PuzzleStore");
    Frame();
    const int before = partial;
    Drag({540, 700}, {540, 1300}, 12);
    Frames(30);
    EXPECT_GT(partial, before) << "a list scrolls in its viewport";
}

TEST_P(PartialFrames, WhileAPieceIsDraggedOverABoardEqualWholeFrames) {
    Start("6x6", false);
    Frames(30);
    const int before = partial;
    Drag(ScreenOf(0), HomeOnScreen(0) + Vec2{80, 60}, 10);
    Frames(30);
    EXPECT_GT(partial, before + 5) << "the piece moves over a still board";
}

INSTANTIATE_TEST_SUITE_P(Keeping, PartialFrames, ::testing::Bool(),
                         [](const auto& run) { return run.param ? "InATexture" : "InTheWindow"; });

}  // namespace
