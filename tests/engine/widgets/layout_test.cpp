/*
 * Checks layouts by building a node from YAML, running a frame and comparing where the members
 * land. Each table entry gives a layout component with the node and member sizes, and the
 * parameterised test turns it into a scene and measures the result from world bounds. Two extra
 * children that the layout must skip are in each of those scenes. A separate test resizes a member
 * between two frames.
 */
#include <gmock/gmock.h>

#include <optional>

#include "engine/widgets/recorder.h"

namespace {

struct LayoutCase {
    // Becomes part of the test's name through the generator at the end of the table, so GoogleTest
    // needs it unique and made of letters, digits and underscores.
    const char* name;
    std::string layout;  // The layout component, as a scene names it.
    Vec2 nodeSize;
    Vec2 memberSize;
    int members;
    std::vector<Vec2> corners;      // Each member's top-left corner, right of and below the node's.
    std::optional<Vec2> sizeOf;     // Every member's size, when the layout sets it.
    std::optional<Vec2> nodeAfter;  // The node's size, when the layout fits it to its members.
};

class LayoutTest : public WidgetTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTest, PlacesItsMembers) {
    const LayoutCase& c = GetParam();
    std::string yaml = "- name: group\n  size: [" + std::to_string(c.nodeSize.x) + ", " + std::to_string(c.nodeSize.y) +
                       "]\n  " + c.layout + "\n  children:\n";
    // The members come before the two extra children, so that Child(i) below is member i.
    for (int i = 0; i < c.members; ++i) {
        yaml += "    - {name: m" + std::to_string(i) + ", size: [" + std::to_string(c.memberSize.x) + ", " +
                std::to_string(c.memberSize.y) + "]}\n";
    }
    // A member that keeps out of the layout, and a hidden one, take no place.
    yaml += "    - {name: free, size: [5, 5], position: [7, 7], IgnoreLayout: {}}\n";
    yaml += "    - {name: hidden, active: false, size: [5, 5]}\n";
    SceneNode& group = *Build(yaml)[0];
    Step();
    // Read after the frame, since a layout with fitContent has changed the node's size by then.
    const Rect outer = group.WorldBounds();
    // Ends the test on a mismatch, because the loop indexes corners by member.
    ASSERT_EQ(static_cast<int>(c.corners.size()), c.members);
    for (int i = 0; i < c.members; ++i) {
        const SceneNode& member = group.Child(i);
        const Rect box = member.WorldBounds();
        // World y grows upwards, so the distance down is taken between the top edges: with the
        // node's top at 1110 and a member's at 1000, the corner lies 110 below.
        const Vec2 corner{box.x - outer.x, outer.Max().y - box.Max().y};
        EXPECT_NEAR(corner.x, c.corners[i].x, 0.01f) << member.Name();
        EXPECT_NEAR(corner.y, c.corners[i].y, 0.01f) << member.Name();
        if (c.sizeOf) {
            EXPECT_NEAR(member.Size().x, c.sizeOf->x, 0.01f) << member.Name();
            EXPECT_NEAR(member.Size().y, c.sizeOf->y, 0.01f) << member.Name();
        }
    }
    EXPECT_EQ(group.Find("free")->AnchoredPosition(), Vec2(7, 7));
    // Without a fitted size the node must keep the one it was built with.
    const Vec2 expected = c.nodeAfter.value_or(c.nodeSize);
    EXPECT_NEAR(group.Size().x, expected.x, 0.01f);
    EXPECT_NEAR(group.Size().y, expected.y, 0.01f);
}

// In the first grid four cells take 4 * 100 + 3 * 10 = 430 of 500 and a fifth would need 540, so
// it wraps to y 110. The centred row takes 320, which leaves 180 and a start at 90. The column
// from the top centres 80 in the 190 beside its left padding: 10 + 55 = 65. Spread shares the 200
// left over between two gaps. The fitted column is 5 + 3 * 50 + 2 * 10 + 5 = 180 high.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutTest,
    ::testing::Values(
        LayoutCase{"GridFillsRowsAsTheyFit",
                   "GridLayout: {cellSize: [100, 100], spacing: [10, 10]}",
                   {500, 300},
                   {30, 30},
                   5,
                   {{0, 0}, {110, 0}, {220, 0}, {330, 0}, {0, 110}},
                   Vec2{100, 100},
                   std::nullopt},
        LayoutCase{"GridWithColumnsFitsItsNode",
                   "GridLayout: {cellSize: [100, 100], spacing: [5, 15], columns: 2, padding: [20, 10, 0, 0], "
                   "fitContent: true}",
                   {500, 300},
                   {30, 30},
                   3,
                   {{20, 10}, {125, 10}, {20, 125}},
                   Vec2{100, 100},
                   Vec2{225, 225}},
        LayoutCase{"RowCentred",
                   "RowLayout: {spacing: 10}",
                   {500, 100},
                   {100, 50},
                   3,
                   {{90, 25}, {200, 25}, {310, 25}},
                   std::nullopt,
                   std::nullopt},
        LayoutCase{"ColumnFromTheTop",
                   "RowLayout: {direction: vertical, align: start, spacing: 5, padding: [10, 20, 0, 0]}",
                   {200, 300},
                   {80, 40},
                   2,
                   {{65, 20}, {65, 65}},
                   std::nullopt,
                   std::nullopt},
        LayoutCase{"RowSpread",
                   "RowLayout: {align: spread}",
                   {500, 100},
                   {100, 100},
                   3,
                   {{0, 0}, {200, 0}, {400, 0}},
                   std::nullopt,
                   std::nullopt},
        LayoutCase{"RowAtTheEnd",
                   "RowLayout: {align: end}",
                   {500, 100},
                   {100, 100},
                   2,
                   {{300, 0}, {400, 0}},
                   std::nullopt,
                   std::nullopt},
        LayoutCase{"RowSharedAndStretched",
                   "RowLayout: {share: true, stretch: true}",
                   {300, 60},
                   {10, 10},
                   3,
                   {{0, 0}, {100, 0}, {200, 0}},
                   Vec2{100, 60},
                   std::nullopt},
        LayoutCase{"ColumnFitsItsNode",
                   "RowLayout: {direction: vertical, spacing: 10, padding: [0, 5, 0, 5], fitContent: true}",
                   {200, 50},
                   {100, 50},
                   3,
                   {{50, 5}, {50, 65}, {50, 125}},
                   std::nullopt,
                   Vec2{200, 180}}),
    [](const ::testing::TestParamInfo<LayoutCase>& param) { return std::string(param.param.name); });

TEST_F(WidgetTest, ALayoutFollowsAMemberThatGrows) {
    SceneNode& row = *Build(R"yaml(
- name: row
  size: [500, 100]
  RowLayout: {align: start, spacing: 10}
  children: [{name: a, size: [100, 100]}, {name: b, size: [100, 100]}]
)yaml")[0];
    Step();
    row.Find("a")->SetSize({200, 100});
    Step();
    // The first member now ends at 200 and the spacing adds 10; before it grew, the second stood
    // at 110.
    EXPECT_FLOAT_EQ(row.Find("b")->WorldBounds().x - row.WorldBounds().x, 210);
}

}  // namespace
