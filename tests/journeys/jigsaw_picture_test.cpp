// Every piece at home, for every board size and shape, shows the picture as it is: no gap between pieces, nothing
// shifted, and nothing of a piece beyond the picture's edge. The board's own rendering is compared with the source.

#include <cmath>

#include "engine/render/material.h"
#include "jigsaw/game_state_file.h"
#include "jigsaw_player.h"

namespace {

struct Case {
    const char* pieces;
    int shape;
};

/// "4_4_shape0": the test's name and its parameter as the test runner prints it.
std::string NameOf(const Case& board) {
    std::string name = board.pieces;
    name.replace(name.find('x'), 1, "_");
    return name + "_shape" + std::to_string(board.shape);
}

void PrintTo(const Case& board, std::ostream* out) {
    *out << NameOf(board);
}

std::vector<Case> AllBoards() {
    std::vector<Case> cases;
    for (const char* pieces : {"4x4", "5x5", "6x6", "7x7", "8x8", "9x9", "10x10", "11x11", "12x12", "14x14", "16x16",
                               "17x17", "18x18", "20x20", "26x26", "30x30"}) {
        for (int shape = 0; shape < 5; ++shape) cases.push_back({pieces, shape});
    }
    return cases;
}

class PiecesAtHome : public JigsawJourney, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override { Launch({1080, 1920}); }
};

std::array<float, 3> Sample(const Bitmap& bitmap, float u, float v) {
    const float x = std::clamp(u * bitmap.width - 0.5f, 0.0f, bitmap.width - 1.001f);
    const float y = std::clamp(v * bitmap.height - 0.5f, 0.0f, bitmap.height - 1.001f);
    const int x0 = int(x), y0 = int(y);
    const float fx = x - x0, fy = y - y0;
    std::array<float, 3> out{};
    for (int c = 0; c < 3; ++c) {
        auto at = [&](int px, int py) { return float(bitmap.pixels[(std::size_t(py) * bitmap.width + px) * 4 + c]); };
        out[c] = (at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx) * (1 - fy) +
                 (at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx) * fy;
    }
    return out;
}

TEST_P(PiecesAtHome, ReproduceThePicture) {
    const Case board = GetParam();
    const Bitmap source = MakePictureBitmap(1024);
    // A saved board with every piece at home: the resume locks them all, silently, and the picture is complete.
    const BoardGeometry geometry = *BoardGeometry::Make(board.pieces, board.shape);
    std::vector<SavedPiece> pieces;
    for (int y = 0; y < geometry.Side(); ++y) {
        for (int x = 0; x < geometry.Side(); ++x) pieces.push_back({ShardId(x, y), geometry.Home(x, y), 0, false});
    }
    const int side = geometry.Side();
    Files::Write(Files::Join(Files::DataDir() / "save_data", GameStateKey("12", "3", side, side, false, true)),
                 WriteGameState(pieces, 0, 0));
    JigsawPuzzle puzzle;
    puzzle.packId = "12";
    puzzle.photoId = "3";
    puzzle.pieces = board.pieces;
    puzzle.shape = board.shape;
    puzzle.pictureOff = true;
    puzzle.picture = Sprite::Create(Texture::Create(source));
    JigsawGame& game = StartJigsaw(*driver, puzzle);
    ASSERT_TRUE(game.PhotoDone());
    driver->Step(300);  // The end's zooms are over.
    // The game-over presentation and the reward panel over it would hide the board.
    Scenes::Everything().Find("game/game-over")->SetActive(false);
    driver->Step();
    game.PieceMaterial()->SetFloat("_Bevel", 0);
    const Bitmap shot = driver->GetGame().Capture({1080, 1920});
    game.PieceMaterial()->SetFloat("_Bevel", 1);

    const Rect rect = game.BoardNode().WorldBounds();
    int wrong = 0, total = 0;
    for (int py = int(rect.y) + 2; py < int(rect.y + rect.height) - 2; ++py) {
        for (int px = int(rect.x) + 2; px < int(rect.x + rect.width) - 2; ++px) {
            const float u = (px + 0.5f - rect.x) / rect.width;
            const float v = 1 - (py + 0.5f - rect.y) / rect.height;
            const auto expected = Sample(source, u, v);
            const std::uint8_t* got = &shot.pixels[(std::size_t(1919 - py) * 1080 + px) * 4];
            float worst = 0;
            for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(expected[c] - got[c]));
            wrong += worst > 40;
            ++total;
        }
    }
    EXPECT_LT(wrong, total / 500) << wrong << " of " << total << " pixels differ from the picture";
    // Just outside the picture the screen is as it is without the pieces: no piece reaches past the edge.
    Scenes::FindActive("board-done")->SetActive(false);
    const Bitmap bare = driver->GetGame().Capture({1080, 1920});
    int outside = 0;
    for (int px = int(rect.x) + 8; px < int(rect.x + rect.width) - 8; px += 2) {
        for (const int py : {int(rect.y) - 3, int(rect.y + rect.height) + 3}) {
            const std::size_t at = (std::size_t(1919 - py) * 1080 + px) * 4;
            for (int c = 0; c < 3; ++c) outside += std::abs(shot.pixels[at + c] - bare.pixels[at + c]) > 8;
        }
    }
    EXPECT_EQ(outside, 0);
}

INSTANTIATE_TEST_SUITE_P(Boards, PiecesAtHome, ::testing::ValuesIn(AllBoards()),
                         [](const auto& param) { return NameOf(param.param); });

}  // namespace
