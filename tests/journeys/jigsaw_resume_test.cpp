// A board left half done comes back as it was: positions, angles, groups, the tray's order and the clock.

#include <algorithm>
#include <set>

#include "jigsaw/board_geometry.h"
#include "jigsaw/game_state_file.h"
#include "jigsaw/saved_board.h"
#include "jigsaw/snap_rules.h"
#include "jigsaw_player.h"
#include "platform/audio.h"
#include "platform/phone/stand_ins.h"

namespace {

struct Snapshot {
    std::vector<BoardPiece> pieces;
    std::vector<std::set<int>> groups;
    std::vector<int> trayOrder;  // Left to right.
    float clock = 0;
};

class ResumeJourney : public JigsawJourney {
protected:
    Snapshot Take() {
        Snapshot shot;
        const BoardModel& model = Game().Model();
        std::vector<std::pair<float, int>> tray;
        for (int i = 0; i < model.Count(); ++i) {
            shot.pieces.push_back(model.Piece(i));
            shot.groups.emplace_back(model.Group(i).begin(), model.Group(i).end());
            if (model.Piece(i).placement == Placement::Tray) tray.emplace_back(ScreenOf(i).x, i);
        }
        std::sort(tray.begin(), tray.end());
        for (const auto& [x, index] : tray) shot.trayOrder.push_back(index);
        shot.clock = Game().GameTime();
        return shot;
    }

    /// Carries the first tray piece to a point of the board, where it stays loose.
    int DropLoose(Vec2 boardPoint) {
        const int piece = *FirstInTray();
        Drag(ScreenOf(piece), Game().BoardNode().ToWorld().Point(boardPoint));
        driver->Step(12);
        return piece;
    }
};

TEST_F(ResumeJourney, AHalfDoneRotatedBoardComesBackAsItWas) {
    Start("6x6", true);
    for (int i = 0; i < 8; ++i) ASSERT_GE(PlaceNextPiece(), 0);
    // Two loose pieces, far apart, and then a pair joined beside them.
    DropLoose({-700, 650});
    DropLoose({650, -700});
    const int anchor = DropLoose({0, 200});
    const BoardModel& model = Game().Model();
    const int right = *model.At(model.Piece(anchor).x + 1, model.Piece(anchor).y);
    if (model.Piece(right).placement == Placement::Tray) {
        // Bring the neighbour out, turn it like the anchor, and lay it where it fits.
        ScrollTrayTo(right);
        Drag(ScreenOf(right), Game().BoardNode().ToWorld().Point({-600, -700}));
        driver->Step(12);
        for (int taps = 0; taps < 4 && model.Piece(right).angle != model.Piece(anchor).angle; ++taps) {
            driver->Tap(ScreenOf(right));
            driver->Step(20);
        }
        const Vec2 fit = model.Piece(anchor).position +
                         NeighbourOffset(model.Piece(anchor).angle, 1, 0, model.Geometry().GridSize());
        Drag(ScreenOf(right), Game().BoardNode().ToWorld().Point(fit));
        driver->Step(12);
        ASSERT_TRUE(model.SameGroup(anchor, right))
            << model.Piece(anchor).angle << " " << model.Piece(right).angle << " at " << model.Piece(right).position.x
            << "," << model.Piece(right).position.y << " fit " << fit.x << "," << fit.y << " placement "
            << int(model.Piece(right).placement) << int(model.Piece(anchor).placement);
    }
    driver->Step(600);  // Ten seconds on the clock.
    driver->QueueEvent(PlatformEvent::Type::Pause);
    driver->Step();
    const Snapshot before = Take();

    Launch();
    const size_t soundsBefore = Audio::Played().size();
    const size_t buzzesBefore = StandIns::Vibrations().size();
    Start("6x6", true);
    const Snapshot after = Take();
    // The restored board locks and joins again in silence.
    EXPECT_EQ(std::count(Audio::Played().begin() + long(soundsBefore), Audio::Played().end(), "sounds/join.wav"), 0);
    EXPECT_EQ(StandIns::Vibrations().size(), buzzesBefore);
    ASSERT_EQ(after.pieces.size(), before.pieces.size());
    for (size_t i = 0; i < before.pieces.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(after.pieces[i].placement, before.pieces[i].placement);
        // The saved board holds what lies on the board; a piece in the tray is dealt a turn anew.
        if (before.pieces[i].InTray()) continue;
        EXPECT_EQ(after.pieces[i].angle, before.pieces[i].angle);
        EXPECT_NEAR(after.pieces[i].position.x, before.pieces[i].position.x, 1e-3);
        EXPECT_NEAR(after.pieces[i].position.y, before.pieces[i].position.y, 1e-3);
        EXPECT_EQ(after.groups[i], before.groups[i]);
    }
    EXPECT_EQ(after.trayOrder, before.trayOrder);
    // The new run's first frames add to the restored clock.
    EXPECT_NEAR(after.clock, before.clock, 0.2);
}

TEST_F(ResumeJourney, ABoardFileLocksItsHomePiecesAndJoinsItsNeighboursAgainInSilence) {
    // Every piece of a saved board comes back loose and alone; the game's own pass after the restore locks and joins.
    const BoardGeometry geometry = *BoardGeometry::Make("4x4", 0);
    const float grid = geometry.GridSize();
    const std::vector<SavedPiece> saved{{ShardId(0, 0), geometry.Home(0, 0), 0, true},
                                        {ShardId(2, 2), {100, 100}, 180, false},
                                        {ShardId(3, 2), {100 - grid, 100}, 180, false},
                                        {ShardId(1, 3), {-300, 0}, 270, false}};
    const std::string text = WriteGameState(saved, 12, 0);
    Files::Write(data.Path() / "data" / "save_data" / GameStateKey("12", "3", 4, 4, true, false), text);
    const size_t soundsBefore = Audio::Played().size();
    const size_t buzzesBefore = StandIns::Vibrations().size();

    Start("4x4", true);
    driver->Step(30);
    const BoardModel& model = Game().Model();
    const auto index = [&model](int x, int y) { return *model.IndexOfId(ShardId(x, y)); };
    EXPECT_EQ(model.Piece(index(0, 0)).placement, Placement::Locked);
    EXPECT_TRUE(model.SameGroup(index(2, 2), index(3, 2)));
    EXPECT_EQ(model.Piece(index(1, 3)).placement, Placement::Loose);
    EXPECT_EQ(model.Piece(index(1, 3)).angle, 270);
    EXPECT_EQ(model.Piece(index(1, 0)).placement, Placement::Tray);
    // What the player sees: the locked piece lies at its home, the joined one beside its neighbour.
    for (const int piece : {index(0, 0), index(3, 2)}) {
        const Vec2 shown = Game().BoardNode().ToWorld().Point(model.Piece(piece).position);
        EXPECT_NEAR(ScreenOf(piece).x, shown.x, 0.5) << piece;
        EXPECT_NEAR(ScreenOf(piece).y, shown.y, 0.5) << piece;
    }
    EXPECT_NEAR(ScreenOf(index(0, 0)).x, HomeOnScreen(index(0, 0)).x, 0.5);
    EXPECT_EQ(std::count(Audio::Played().begin() + long(soundsBefore), Audio::Played().end(), "sounds/join.wav"), 0);
    EXPECT_EQ(StandIns::Vibrations().size(), buzzesBefore);
    EXPECT_NEAR(Game().GameTime(), 12.5, 0.5);
    EXPECT_EQ(WriteGameState(PiecesToSave(model), 12, 0), text) << "saved again, it reads as it was written";
}

TEST_F(ResumeJourney, AGroupUnderTheFingerIsSavedWhereItIs) {
    Start("4x4", false);
    const int piece = *FirstInTray();
    const Vec2 target = Game().BoardNode().ToWorld().Point({300, 300});
    driver->Touch(0, PlatformEvent::Type::TouchDown, ScreenOf(piece));
    driver->Step();
    for (const Vec2 at : {ScreenOf(piece) + Vec2{0, 12}, ScreenOf(piece) + Vec2{0, 300}, target}) {
        driver->Touch(0, PlatformEvent::Type::TouchMove, at);
        driver->Step();
    }
    // The app goes away with the piece still under the finger.
    driver->QueueEvent(PlatformEvent::Type::Pause);
    driver->Step();
    const Vec2 held = Game().Model().Piece(piece).position;
    Launch();
    Start("4x4", false);
    EXPECT_EQ(Game().Model().Piece(piece).placement, Placement::Loose);
    EXPECT_NEAR(Game().Model().Piece(piece).position.x, held.x, 1e-3);
    EXPECT_NEAR(Game().Model().Piece(piece).position.y, held.y, 1e-3);
}

TEST_F(ResumeJourney, TheExitBoxPlaysOnSavesAndLeavesOrStartsAgain) {
    Start("4x4", false);
    const int piece = DropLoose({300, 300});
    const auto openBox = [this] {
        TapNode("exit");
        driver->Step(30);
        ASSERT_TRUE(Game().IsPopupDlgShow());
    };
    const auto clockRuns = [this] {
        const float before = Game().GameTime();
        driver->Step(30);
        return Game().GameTime() > before;
    };
    // The back key closes the box, and the clock, which stood still under it, runs again.
    openBox();
    EXPECT_FALSE(clockRuns());
    driver->QueueEvent(PlatformEvent::Type::Back);
    driver->Step(30);
    EXPECT_FALSE(Game().IsPopupDlgShow());
    EXPECT_TRUE(clockRuns());

    const std::filesystem::path saved = Files::DataDir() / "save_data" / Game().GetGameStateKey();
    openBox();
    TapNode("button-2");
    for (int frame = 0; frame < 300 && Scenes::CurrentName() != "LevelSelect"; ++frame) driver->Step();
    EXPECT_EQ(Scenes::CurrentName(), "LevelSelect");
    EXPECT_TRUE(Files::Exists(saved));
    driver->Step(60);

    Start("4x4", false);
    EXPECT_EQ(Game().Model().Piece(piece).placement, Placement::Loose);
    openBox();
    TapNode("button-1");
    driver->Step(180);
    // The same picture anew: no saved board, every piece in the tray.
    EXPECT_FALSE(Files::Exists(saved));
    ASSERT_EQ(Scenes::FindAll<JigsawGame>().size(), 1u);
    EXPECT_EQ(Game().Model().Piece(piece).placement, Placement::Tray);
}

}  // namespace
