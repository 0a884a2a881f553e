/*
 * Pins down the version, modulo, duration and outline helpers in `Utils`, and how `TransformExt`
 * empties a node. The first two tests call pure functions, while the others build a small scene
 * from YAML through the `UiTest` fixture and inspect its nodes.
 */
#include "ui/utils.h"

#include <gtest/gtest.h>

#include "engine/text/text.h"
#include "ui/node_extensions.h"
#include "ui_fixture.h"

namespace {

TEST(UtilsTest, ComparesVersionsPartByPart) {
    struct Case {
        const char* newVersion;
        const char* app;
        bool newer;
    };
    // Versions compare as numbers, not text: 10 beats 9 in the last part. A missing part equals
    // zero, so 1.3 is no newer than 1.3.0.
    const Case cases[] = {
        {"1.2.10", "1.2.9", true}, {"1.3", "1.3.0", false}, {"2", "1.9.9", true},  {"1.2", "1.10", false},
        {"1.2.1", "1.2", true},    {"1.2", "1.2", false},   {"1.x", "1.0", false}, {"", "1.0", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Utils::HasNewVersion(c.newVersion, c.app), c.newer) << c.newVersion;
}

TEST(UtilsTest, RemaindersAndDurationBucketsStayNonNegative) {
    EXPECT_EQ(Utils::IntMod(-1, 5), 4);
    EXPECT_EQ(Utils::IntMod(7, 5), 2);
    EXPECT_FLOAT_EQ(Utils::FloatMod(-0.5f, 3), 2.5f);
    // Both results fit half-second buckets cut downwards: 1.7 / 0.5 is 3.4 and gives 3.
    EXPECT_EQ(Utils::TimeIntervalToSection(1.7f), "3");
    EXPECT_EQ(Utils::TimeIntervalToSection(0.499f), "0");
}

class UtilsStageTest : public UiTest {};

TEST_F(UtilsStageTest, NarrowsOutlinesBelowTheNodeHiddenOnesToo) {
    SceneNode& root = *Build(R"(
- name: root
  children:
    - {name: a, Text: {text: a}, TextOutline: {width: 1}}
    - {name: b, Text: {text: b}, TextOutline: {width: 2}}
    - {name: c, active: false, Text: {text: c}, TextOutline: {width: 2}}
)")
                           .front();
    Utils::CheckAllFontOutlineSize(root);
    EXPECT_EQ(root.Find("a")->Get<TextOutline>()->width, 1);
    EXPECT_EQ(root.Find("b")->Get<TextOutline>()->width, 1);
    EXPECT_EQ(root.Find("c")->Get<TextOutline>()->width, 1);
    // One call takes 3 to 2, not straight to 1.
    root.Find("a")->Get<TextOutline>()->width = 3;
    Utils::CheckAllFontOutlineSize(root);
    EXPECT_EQ(root.Find("a")->Get<TextOutline>()->width, 2);
}

}  // namespace

namespace {

class NodeExtensionsTest : public UiTest {};

TEST_F(NodeExtensionsTest, RemovedChildrenVanishAtOnceAndDieAtTheEndOfTheFrame) {
    SceneNode& list = *Build("- {name: list, children: [{name: a}, {name: b}]}").front();
    SceneNode& a = *list.Find("a");
    // `a` is a plain reference and must not be touched after `Step()`; the `Ref` can be asked
    // whether its node still lives.
    const Ref<SceneNode> b = list.Find("b");
    EXPECT_EQ(&TransformExt::RemoveAllChildren(list), &list);
    EXPECT_FALSE(a.ActiveSelf());
    EXPECT_TRUE(b);
    Step();
    EXPECT_FALSE(b);
    EXPECT_EQ(list.ChildCount(), 0);
}

}  // namespace
