/*
 * Checks how device memory picks the atlas folder, that a second load of the title scene leaves
 * the first Init in charge, and that an atlas is found whatever the letter case of its path.
 */
#include "core/init.h"

#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "platform/phone/stand_ins.h"
#include "ui/sprite_atlas_loader.h"
#include "ui_fixture.h"

namespace {

TEST(InitTest, OnlyDevicesWithMoreThanFourGigabytesGetTheSharpAtlases) {
    EXPECT_EQ(AtlasRootFor(2048), "AtlasLow");
    // The limit itself still counts as low: 4096 gets the small atlases and 4097 is the first
    // value to get the sharp ones.
    EXPECT_EQ(AtlasRootFor(4096), "AtlasLow");
    EXPECT_EQ(AtlasRootFor(4097), "Atlas");
}

class InitStageTest : public UiTest {};

TEST_F(InitStageTest, TheTitleSceneStartsTheGameOnceAndLaterCopiesRemoveThemselves) {
    StandIns::SetMemoryMegabytes(2048);
    Scenes::Load("Loading");
    Step(2);
    ASSERT_TRUE(Init::Instance);
    Init* first = Init::Instance.Get();
    EXPECT_EQ(Init::Instance->AtlasRoot(), "AtlasLow");
    // With more memory reported, an Init that started afresh would choose "Atlas"; the unchanged
    // "AtlasLow" below shows that the first choice holds.
    StandIns::SetMemoryMegabytes(8192);
    Scenes::Load("Loading");
    Step(2);
    EXPECT_EQ(Init::Instance.Get(), first);
    EXPECT_EQ(Scenes::FindAll<Init>(Search::All).size(), 1u);
    EXPECT_EQ(Init::Instance->AtlasRoot(), "AtlasLow");
}

}  // namespace

namespace {

class SpriteAtlasLoaderTest : public UiTest {};

TEST_F(SpriteAtlasLoaderTest, LoadsAnAtlasOnceInAnyLetterCaseAndRemembersNoMissingOne) {
    const SpriteAtlasPtr low = SpriteAtlasLoader::LoadAtlas("AtlasLow/UI");
    ASSERT_NE(low, nullptr);
    // Comparing pointers shows that the same loaded atlas comes back, not an equal copy.
    EXPECT_EQ(SpriteAtlasLoader::LoadAtlas("atlaslow/ui"), low);
    EXPECT_NE(SpriteAtlasLoader::LoadAtlas("Atlas/ui"), low);
    EXPECT_EQ(SpriteAtlasLoader::LoadAtlas("atlas/nothing"), nullptr);
}

}  // namespace
