// The pieces of the level's stamp on the reward panel, as drawn: a plain piece shows the stamp's own colours, and a
// shining one is lighter, since the blue channel of a piece's colour is its shine and not a tint.

#include "content/local_tables.h"
#include "core/global_store.h"
#include "engine/render/texture.h"
#include "engine/widgets/image.h"
#include "jigsaw_player.h"

namespace {

using StampPieces = JigsawJourney;

TEST_F(StampPieces, APlainPieceShowsTheStampsColoursAndAShiningOneIsLighter) {
    constexpr std::array<int, 3> STAMP{60, 140, 220};
    Bitmap stamp;
    stamp.width = stamp.height = 96;
    stamp.opaque = true;
    for (int i = 0; i < stamp.width * stamp.height; ++i) {
        for (const int channel : STAMP) stamp.pixels.push_back(std::uint8_t(channel));
        stamp.pixels.push_back(255);
    }
    LocalTables::EnsureLevels();
    GlobalStore& store = *GlobalStore::Instance;
    store.stamp = Sprite::Create(Texture::Create(stamp));
    store.Level = 1;
    store.Exp = 20;  // Six of the nine pieces.
    SceneNode& panel = Scenes::LoadTemplate("reward-panel", nullptr);
    panel.Find("card/bonus")->SetActive(false);
    panel.Find("card/stamp")->SetActive(true);
    driver->Step(2);
    SceneNode& first = *panel.Find("card/stamp/pieces/p1");
    ASSERT_TRUE(first.ActiveInHierarchy());
    EXPECT_FALSE(panel.Find("card/stamp/pieces/p7")->ActiveInHierarchy());

    const auto shown = [&] {
        const Bitmap shot = driver->GetGame().Capture({1080, 1920});
        const Vec2 centre = first.WorldBounds().Center();
        const std::uint8_t* pixel = &shot.pixels[(std::size_t(1919 - int(centre.y)) * 1080 + int(centre.x)) * 4];
        return std::array<int, 3>{pixel[0], pixel[1], pixel[2]};
    };
    // A piece owned before, and one that has just come in and rests: both plain.
    Image& piece = *first.Get<Image>();
    for (const float blue : {piece.GetColor().b, 0.5f}) {
        piece.SetColor({1, 1, blue, 1});
        driver->Step();
        const std::array<int, 3> plain = shown();
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(plain[c], STAMP[c], 4) << "channel " << c << ", blue " << blue;
    }
    const std::array<int, 3> plain = shown();

    // At the top of its shine.
    piece.SetColor({1, 1, 0.8f, 1});
    driver->Step();
    const std::array<int, 3> shining = shown();
    for (int c = 0; c < 3; ++c) EXPECT_GT(shining[c], plain[c] + 8) << "channel " << c;
}

}  // namespace
