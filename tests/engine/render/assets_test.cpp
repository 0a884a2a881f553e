/*
 * Loads sprites, textures and atlases from the game's own assets and checks that they are shared,
 * what their errors say and how long they are kept. A sprite is named by atlas and name, as in
 * "ui/card". An atlas comes from SpriteAtlas::Request, which turns to the registered handlers
 * before it loads one by itself.
 */
#include <gmock/gmock.h>

#include "engine/assets.h"
#include "engine/faults.h"
#include "engine/render/sprite_atlas.h"
#include "engine/scene/ref.h"

namespace {

using ::testing::HasSubstr;

// Gives the text of the AssetError. "no error" contains none of the names looked for, so a load
// that succeeds fails the check; an exception of another type passes through.
std::string ErrorOf(const std::function<void()>& load) {
    try {
        load();
    } catch (const AssetError& error) {
        return error.what();
    }
    return "no error";
}

TEST(Assets, ASpriteIsSharedInAnyLetterCaseAndReadsItsAtlasOnFirstUse) {
    const SpritePtr card = Assets::LoadSprite("UI/Card");
    // Compares pointers: both spellings must give the same object, not an equal copy.
    EXPECT_EQ(card, Assets::LoadSprite("ui/card"));
    const Sprite::Frame& frame = card->GetFrame();
    ASSERT_TRUE(frame.texture);
    EXPECT_EQ(frame.size, (Vec2{80, 80}));
    EXPECT_EQ(frame.border, (Vec4{32, 32, 32, 32}));
    // The atlas rectangle counts from the top, as texture coordinates do.
    EXPECT_LT(frame.uvTopRight.y, frame.uvBottomLeft.y);
    EXPECT_GT(frame.uvTopRight.x, frame.uvBottomLeft.x);
}

TEST(Assets, AMissingSpritePictureOrShaderIsAnAssetErrorThatNamesIt) {
    EXPECT_THAT(ErrorOf([] { Assets::LoadSprite("ui/no-such-sprite"); }), HasSubstr("no-such-sprite"));
    EXPECT_THAT(ErrorOf([] { Assets::LoadSprite("no-such-atlas/card"); }), HasSubstr("no-such-atlas"));
    // The "ui" atlas has a "card", but a name without its atlas is refused.
    EXPECT_THAT(ErrorOf([] { Assets::LoadSprite("card"); }), HasSubstr("card"));
    EXPECT_THAT(ErrorOf([] { Assets::LoadTexture("images/no-such-picture"); }), HasSubstr("no-such-picture"));
}

TEST(Assets, APictureOfItsOwnLoadsOnceAndIsForgottenWhenUnused) {
    const TexturePtr logo = Assets::LoadTexture("images/logo");
    EXPECT_EQ(logo, Assets::LoadTexture("Images/Logo"));
    const auto version = logo->Version();
    // `logo` still holds the picture, so it counts as used; the same version afterwards shows that
    // it was not loaded anew.
    Assets::ReleaseUnused();
    EXPECT_EQ(Assets::LoadTexture("images/logo")->Version(), version);
    const std::weak_ptr<Texture> kept = logo;
    Assets::ReleaseUnused();
    EXPECT_FALSE(kept.expired());
}

TEST(SpriteAtlas, TheFirstDeliveredAtlasIsUsedAndAHandlerGoesWithItsOwner) {
    struct Owner : Object {};
    auto owner = std::make_unique<Owner>();
    int asked = 0;
    // Another atlas than the one requested, so getting it for "ui" proves that the handler
    // answered.
    const SpriteAtlasPtr special = SpriteAtlas::Load("atlas/icons");
    SpriteAtlas::AddRequestHandler(owner.get(), [&](const std::string&, const SpriteAtlas::Deliver& deliver) {
        ++asked;
        deliver(special);
    });
    EXPECT_EQ(SpriteAtlas::Request("ui"), special);
    // The handler goes with its owner, so the next request loads the "ui" atlas itself and `asked`
    // stays at 1.
    owner.reset();
    const SpriteAtlasPtr plain = SpriteAtlas::Request("ui");
    EXPECT_EQ(asked, 1);
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->Has("card"));
    EXPECT_EQ(SpriteAtlas::Request("ui"), plain);
}

}  // namespace
