/*
 * Plays both games by touches alone, drawing each choice from one seeded generator. A round is a
 * jigsaw part and then a block part, and each part ends in `PauseAndReturn`, which announces the
 * coming save on standard output before it queues the pause. The driver hands touches to the game
 * only when it steps, so the gestures here alternate a touch with a step.
 */
#include "crash_player.h"

#include <iostream>

#include "blockpuzzle/block.h"
#include "blockpuzzle/block_puzzle_game.h"
#include "blockpuzzle/candidate_box.h"
#include "blockpuzzle/shape.h"
#include "blockpuzzle/shape_catalogue.h"
#include "engine/scene/scenes.h"
#include "jigsaw/jigsaw_game.h"
#include "jigsaw/shard.h"

JigsawPuzzle CrashPuzzle() {
    JigsawPuzzle puzzle;
    puzzle.packId = "12";
    puzzle.photoId = "3";
    puzzle.pieces = "6x6";
    puzzle.allowRotate = true;
    puzzle.picture = MakePicture(256);
    puzzle.lockScreen = true;
    return puzzle;
}

void CrashPlayer::PlayRound() {
    PlayJigsaw(Between(1, MOVES_PER_GAME));
    PlayBlocks(Between(1, MOVES_PER_GAME));
}

void CrashPlayer::PlayJigsaw(int moves) {
    JigsawGame& game = StartJigsaw(driver, CrashPuzzle());
    const BoardModel& model = game.Model();
    // Reads the place anew at each call, because a piece moves between the drag and the tap that
    // follows it.
    const auto onScreen = [&](int piece) { return Vec2(game.PieceNode(piece)->Node().Position()); };
    for (int move = 0; move < moves; ++move) {
        const int piece = Between(0, model.Count() - 1);
        // `Between(0, 2)` gives 0, 1 or 2, so two drops in three aim at the piece's own home and
        // one at a random point.
        const BoardPiece& p = model.Piece(piece);
        // Home or anywhere on the board: both are saved, the one locked and the other loose.
        const Vec2 boardPoint = Between(0, 2) > 0 ? model.Geometry().Home(p.x, p.y)
                                                  : Vec2(float(Between(-600, 600)), float(Between(-600, 600)));
        Drag(onScreen(piece), game.BoardNode().ToWorld().Point(boardPoint), Between(2, 6));
        if (Between(0, 3) == 0) driver.Tap(onScreen(piece));  // A turn.
        driver.Step(Between(1, 30));
    }
    PauseAndReturn();
}

void CrashPlayer::PlayBlocks(int moves) {
    Scenes::Load("BlockPuzzleGame");
    driver.Step(10);
    for (int move = 0; move < moves; ++move) {
        // Looked up again for each move, so no reference to the game is carried over the frames
        // stepped in between.
        BlockPuzzleGame& game = *Scenes::FindAll<BlockPuzzleGame>().front();
        const int box = Between(0, BlockGame::BOX_COUNT - 1);
        CandidateBox& candidate = *game.GetCandidateBox(box);
        // An empty box uses up the move, so a round may place fewer shapes than `moves`.
        if (!game.Model().BoxPiece(box) || !candidate.GetShape()) continue;
        Shape& shape = *candidate.GetShape();
        const Vec2 start(candidate.Node().Position());
        // A short first move picks the shape up, and the 30 frames after it let the shape follow
        // before its blocks are measured below.
        const Vec2 begun = start + Vec2(0, 30);
        driver.Touch(0, PlatformEvent::Type::TouchDown, start);
        driver.Step();
        driver.Touch(0, PlatformEvent::Type::TouchMove, begun);
        driver.Step(30);
        const auto offset = ShapeCatalogue::Offsets(shape.ShapeIdx()).front();
        const Vec2 now(shape.Blocks().front()->Node().Position());
        const int x = Between(0, CellMask::SIDE - 1), y = Between(0, CellMask::SIDE - 1);
        const Vec2 target(game.GetBoardTilePos(x + offset.x, y + offset.y));
        // The first offset is paired with the first block, so the gap between that block and its
        // tile is the way the whole shape has to go. The shape moves `MOVE_SCALE` times as far as
        // the finger, hence the division: at a scale of 2, a gap of 100 would take 50 of finger.
        const Vec2 finger = begun + (target - now) / Shape::MOVE_SCALE;
        driver.Touch(0, PlatformEvent::Type::TouchMove, finger);
        driver.Step(2);
        driver.Touch(0, PlatformEvent::Type::TouchUp, finger);
        driver.Step(Between(1, 40));
    }
    PauseAndReturn();
}

void CrashPlayer::PauseAndReturn() {
    // The round may be waiting for this to kill the game in the middle of its saving.
    std::cout << "saving" << std::endl;
    // Pause and resume are queued with a step between them, so that they reach the game in
    // different frames.
    driver.QueueEvent(PlatformEvent::Type::Pause);
    driver.Step();
    driver.QueueEvent(PlatformEvent::Type::Resume);
    driver.Step(Between(1, 5));
}

void CrashPlayer::Drag(Vec2 from, Vec2 to, int steps) {
    driver.Touch(0, PlatformEvent::Type::TouchDown, from);
    driver.Step();
    // Up out of the tray's band first, as a finger would, then across.
    const Vec2 up = from + Vec2{0, 200};
    for (const Vec2 at : {from + Vec2{0, 12}, up}) {
        driver.Touch(0, PlatformEvent::Type::TouchMove, at);
        driver.Step();
    }
    for (int i = 1; i <= steps; ++i) {
        // With 4 steps the finger stands at 1/4, 1/2, 3/4 and the whole of the way, so the release
        // comes where the last move ended.
        driver.Touch(0, PlatformEvent::Type::TouchMove, up + (to - up) * (float(i) / float(steps)));
        driver.Step();
    }
    driver.Touch(0, PlatformEvent::Type::TouchUp, to);
    driver.Step();
}
