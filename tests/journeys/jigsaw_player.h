// A player's finger on the jigsaw board: pulls pieces out of the tray, carries them home and turns them upright.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "driver.h"
#include "engine/scene/scenes.h"
#include "jigsaw/jigsaw_game.h"
#include "jigsaw/shard.h"
#include "jigsaw_start.h"
#include "platform/files.h"
#include "support/temp_dir.h"

/// A game in a data folder of its own, which outlives the game so that a second run can resume from it.
class JigsawJourney : public ::testing::Test {
protected:
    void SetUp() override { Launch(); }

    /// `settings` is a settings file of the game's, such as the local back end's; by default one with no entries.
    void Launch(PixelSize window = {540, 960}, std::filesystem::path settings = {}) {
        driver.reset();
        if (settings.empty()) {
            settings = data.Path() / "settings.json";
            Files::Write(settings, "{}");
        }
        driver = std::make_unique<Driver>(Driver::Options{data.Path() / "data", settings, {1080, 1920}, window, 7});
        driver->Step(2);
    }

    JigsawGame& Start(const std::string& pieces, bool rotate, int shape = 0, bool offline = false) {
        JigsawPuzzle puzzle;
        puzzle.packId = "12";
        puzzle.photoId = "3";
        puzzle.pieces = pieces;
        puzzle.shape = shape;
        puzzle.allowRotate = rotate;
        puzzle.picture = MakePicture(512);
        puzzle.lockScreen = true;
        puzzle.offline = offline;
        return StartJigsaw(*driver, puzzle);
    }

    JigsawGame& Game() { return *Scenes::FindAll<JigsawGame>().front(); }

    Vec2 ScreenOf(int piece) { return Vec2(Game().PieceNode(piece)->Node().Position()); }

    Vec2 HomeOnScreen(int piece) {
        const BoardPiece& p = Game().Model().Piece(piece);
        return Game().BoardNode().ToWorld().Point(Game().Model().Geometry().Home(p.x, p.y));
    }

    /// A finger from one point to another in even steps, lifted at the end.
    void Drag(Vec2 from, Vec2 to, int steps = 3) {
        driver->Touch(0, PlatformEvent::Type::TouchDown, from);
        driver->Step();
        // A nudge that starts the drag with the piece still under the finger, then straight up out of the tray's
        // band, then across.
        const Vec2 up = from + Vec2{0, 200};
        for (const Vec2 at : {from + Vec2{0, 12}, up}) {
            driver->Touch(0, PlatformEvent::Type::TouchMove, at);
            driver->Step();
        }
        for (int i = 1; i <= steps; ++i) {
            driver->Touch(0, PlatformEvent::Type::TouchMove, up + (to - up) * (float(i) / steps));
            driver->Step();
        }
        driver->Touch(0, PlatformEvent::Type::TouchUp, to);
        driver->Step();
    }

    /// Swipes the tray one way or the other until the piece is in sight.
    void ScrollTrayTo(int piece) {
        for (int swipes = 0; swipes < 40; ++swipes) {
            const Vec2 at = ScreenOf(piece);
            if (at.x > 120 && at.x < 900) return;
            const float from = at.x > 900 ? 900 : 200, step = at.x > 900 ? -60 : 60;
            driver->Touch(0, PlatformEvent::Type::TouchDown, {from, at.y});
            driver->Step();
            for (int i = 1; i <= 8; ++i) {
                driver->Touch(0, PlatformEvent::Type::TouchMove, {from + step * i, at.y});
                driver->Step();
            }
            driver->Touch(0, PlatformEvent::Type::TouchUp, {from + step * 8, at.y});
            driver->Step(90);
        }
    }

    /// The first piece of the tray's first row.
    std::optional<int> FirstInTray() {
        const BoardModel& model = Game().Model();
        std::optional<int> best;
        float left = 1e9f;
        for (int i = 0; i < model.Count(); ++i) {
            if (model.Piece(i).placement != Placement::Tray) continue;
            const Vec2 at = ScreenOf(i);
            if (at.x < left) {
                left = at.x;
                best = i;
            }
        }
        return best;
    }

    /// Pulls the first tray piece out, drops it at home and taps it until it locks.
    int PlaceNextPiece() {
        const std::optional<int> piece = FirstInTray();
        if (!piece) return -1;
        Drag(ScreenOf(*piece), HomeOnScreen(*piece));
        driver->Step(7);
        for (int taps = 0; taps < 4 && !Game().PieceNode(*piece)->FixedInBoard(); ++taps) {
            driver->Tap(ScreenOf(*piece));
            driver->Step(20);
        }
        return *piece;
    }

    /// Places every piece.
    void Solve() {
        const int count = Game().Model().Count();
        for (int placed = 0; placed < count; ++placed) {
            const int piece = PlaceNextPiece();
            ASSERT_GE(piece, 0) << "the tray ran out after " << placed;
        }
        ASSERT_TRUE(Game().PhotoDone());
    }

    /// Taps the first node of that name that a finger can reach.
    void TapNode(std::string_view name) {
        const std::optional<Vec2> centre = driver->CentreOf(name);
        ASSERT_TRUE(centre) << "nothing named " << name << " can be tapped";
        driver->Tap(*centre);
    }

    TempDir data;
    std::unique_ptr<Driver> driver;
};
