#include "core/init.h"

#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "ui_fixture.h"

namespace {

TEST(InitTest, OnlyDevicesWithMoreThanFourGigabytesGetTheSharpAtlases) {
    EXPECT_EQ(AtlasRootFor(2048), "AtlasLow");
    EXPECT_EQ(AtlasRootFor(4096), "AtlasLow");
    EXPECT_EQ(AtlasRootFor(4097), "Atlas");
}

class InitStageTest : public UiTest {};

TEST_F(InitStageTest, TheTitleSceneStartsTheGameOnceAndLaterCopiesRemoveThemselves) {
    Scenes::Load("Loading");
    Step(2);
    ASSERT_TRUE(Init::Instance);
    Init* first = Init::Instance.Get();
    EXPECT_FALSE(Init::Instance->AtlasRoot().empty());
    Scenes::Load("Loading");
    Step(2);
    EXPECT_EQ(Init::Instance.Get(), first);
    EXPECT_EQ(Scenes::FindAll<Init>(Search::All).size(), 1u);
}

}  // namespace
