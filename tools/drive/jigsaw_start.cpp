/*
 * Puts a puzzle into the global store, asks for the jigsaw scene and can then play the board
 * through touches. The scene takes no arguments here: what it is to play goes through the store,
 * so the store is filled before the load is requested. Frames must be stepped before a game can be
 * found, and solving needs one that is already running.
 */
#include "jigsaw_start.h"

#include <cmath>
#include <optional>
#include <stdexcept>

#include "content/config_picture.h"
#include "core/global_store.h"
#include "engine/assets.h"
#include "engine/scene/scenes.h"
#include "jigsaw/jigsaw_game.h"
#include "jigsaw/shard.h"
#include "platform/files.h"
#include "screens/levelselect/level_table.h"

SpritePtr LoadPicture(const std::filesystem::path& file) {
    return Sprite::Create(Texture::Create(DecodeImage(Files::Read(file))));
}

// Each colour is 127 plus or minus at most 120, so it stays within 7 to 247 and the cast to a byte
// cannot overflow. The top left pixel, with u and v both 0, comes out as 127, 127, 247.
Bitmap MakePictureBitmap(int side) {
    Bitmap bitmap;
    bitmap.width = bitmap.height = side;
    bitmap.opaque = true;
    bitmap.pixels.resize(std::size_t(side) * side * 4);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Four bytes a pixel, row by row: with a side of 4, the pixel at x 1, y 2 starts at
            // byte 36.
            std::uint8_t* pixel = &bitmap.pixels[(std::size_t(y) * side + x) * 4];
            const float u = float(x) / side, v = float(y) / side;
            pixel[0] = std::uint8_t(127 + 120 * std::sin(u * 37 + std::sin(v * 11) * 3));
            pixel[1] = std::uint8_t(127 + 120 * std::sin(v * 29 + u * 7));
            pixel[2] = std::uint8_t(127 + 120 * std::cos((u + v) * 23));
            pixel[3] = 255;
        }
    }
    return bitmap;
}

SpritePtr MakePicture(int side) {
    return Sprite::Create(Texture::Create(MakePictureBitmap(side)));
}

void HandOverJigsaw(const JigsawPuzzle& puzzle) {
    GlobalStore& store = *GlobalStore::Instance;
    auto record = std::make_shared<ConfigPicture>();
    record->packId = puzzle.packId;
    record->photoId = puzzle.photoId;
    store.configPicture = record;
    store.PackType = puzzle.offline ? GlobalStore::PT_OFFLINE_PROGRESS : GlobalStore::PT_NORMAL;
    store.SetShardsNumLevelDesc(puzzle.pieces);
    store.SetShardShape(puzzle.shape);
    store.SetAllowRotate(puzzle.allowRotate);
    store.SetPictureOff(puzzle.pictureOff);
    store.picture = puzzle.picture;
    // As the setup screen does: the outlines that a share draws over the solved picture.
    store.gridMask = Assets::LoadSprite(LevelTable::GridMaskSprite(puzzle.pieces, puzzle.shape));
    store.LockScreen = puzzle.lockScreen;
    Scenes::Load("Game");
}

JigsawGame& StartJigsaw(Driver& driver, const JigsawPuzzle& puzzle) {
    HandOverJigsaw(puzzle);
    // The load waits for the end of a frame, so a search before stepping would not find the new
    // game.
    driver.Step(3);
    const auto games = Scenes::FindAll<JigsawGame>();
    if (games.empty()) throw std::runtime_error("The jigsaw scene did not load");
    return *games.front();
}

namespace {

Vec2 ScreenOf(JigsawGame& game, int piece) {
    return Vec2(game.PieceNode(piece)->Node().Position());
}

/// The leftmost piece of the tray, which is always in sight.
std::optional<int> FirstInTray(JigsawGame& game) {
    std::optional<int> best;
    float left = 1e9f;
    for (int i = 0; i < game.Model().Count(); ++i) {
        if (game.Model().Piece(i).placement != Placement::Tray) continue;
        const float x = ScreenOf(game, i).x;
        // On equal x the lower index stays. With no piece in the tray the result is absent, which
        // ends the solving loop.
        if (x < left) {
            left = x;
            best = i;
        }
    }
    return best;
}

}  // namespace

void SolveJigsawByTouch(Driver& driver) {
    JigsawGame& game = *Scenes::FindAll<JigsawGame>().front();
    while (const std::optional<int> piece = FirstInTray(game)) {
        const BoardPiece& model = game.Model().Piece(*piece);
        // Home is in the board's own space, while touches use the same space as the pieces' world
        // positions.
        const Vec2 home = game.BoardNode().ToWorld().Point(game.Model().Geometry().Home(model.x, model.y));
        const Vec2 from = ScreenOf(game, *piece);
        // A nudge starts the drag, then straight up out of the tray's band, then across.
        const Vec2 up = from + Vec2{0, 200};
        driver.Touch(0, PlatformEvent::Type::TouchDown, from);
        driver.Step();
        // From (300, 150) to a home at (500, 900), the finger passes (300, 162), (300, 350), (400,
        // 625) and (500, 900).
        for (const Vec2 at : {from + Vec2{0, 12}, up, up + (home - up) * 0.5f, home}) {
            driver.Touch(0, PlatformEvent::Type::TouchMove, at);
            driver.Step();
        }
        driver.Touch(0, PlatformEvent::Type::TouchUp, home);
        driver.Step(7);
        // The lock is checked before each tap, so a piece that locked on release gets none. The
        // position is read anew each time.
        for (int taps = 0; taps < 4 && !game.PieceNode(*piece)->FixedInBoard(); ++taps) {
            driver.Tap(ScreenOf(game, *piece));
            driver.Step(20);
        }
        if (!game.PieceNode(*piece)->FixedInBoard()) throw std::runtime_error("a piece did not lock");
    }
}
