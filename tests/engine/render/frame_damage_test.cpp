/*
 * Checks the two steps that limit how much of a frame is drawn again. ChangedAreas compares two
 * draw lists and gives the world rectangles where they differ, and CoverChanges joins pixel boxes
 * into a few that cover them all. Both return an optional, and an empty one means that the whole
 * view has to be drawn. An empty list is a different answer: nothing changed.
 */
#include "engine/render/frame_damage.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

const std::uint32_t WHITE_BYTES = PackColor(WHITE);

struct Quad {
    Rect rect;
    Texture* texture = nullptr;
};

// Begins the list anew, so a test may fill the same one twice. The result of BatchKeys is dropped:
// the call is made for its effect on the list, before a test goes on to change a texture.
void Fill(DrawList& list, const std::vector<Quad>& quads, Rect view = {0, 0, 1080, 1920}) {
    list.Begin(view);
    for (const Quad& quad : quads) {
        list.Use(nullptr, quad.texture);
        list.AddRect({}, quad.rect, {0, 1}, {1, 0}, WHITE_BYTES);
    }
    list.BatchKeys();
}

// Puts expected and actual areas in one order, by x and then y, so the tests do not depend on the
// order in which ChangedAreas finds them.
std::vector<Rect> Sorted(std::vector<Rect> areas) {
    std::ranges::sort(areas, [](const Rect& a, const Rect& b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); });
    return areas;
}

TEST(ChangedAreas, AreWhereTheQuadsOfTwoFramesDifferOrAreDrawnInAnotherOrder) {
    const auto texture = Texture::CreateGrey(8, 8);
    const auto other = Texture::CreateGrey(8, 8);
    const Rect a{0, 0, 100, 100};
    const Rect b{50, 50, 100, 100};  // Over `a`.
    const Rect c{500, 500, 10, 10};
    const Rect d{800, 800, 20, 20};
    struct Case {
        const char* what;
        std::vector<Quad> before;
        std::vector<Quad> now;
        std::vector<Rect> areas;
    };
    // A quad that moves counts twice, with its old and its new rectangle, since both places need
    // drawing.
    const std::vector<Case> cases{
        {"the same quads", {{a}, {b}, {c}}, {{a}, {b}, {c}}, {}},
        {"one moved", {{a}, {c}, {d}}, {{a}, {c.Grown(5)}, {d}}, {c, c.Grown(5)}},
        {"one gone and one come", {{a}, {c}}, {{a}, {d}}, {c, d}},
        // Only where both lie can a pixel differ, and the upper one covers that.
        {"two that overlap drawn the other way round", {{a}, {b}, {c}}, {{b}, {a}, {c}}, {b}},
        // Each list names the quad that it draws there.
        {"one of another texture",
         {{a, texture.get()}, {c, texture.get()}},
         {{a, texture.get()}, {c, other.get()}},
         {c, c}},
        {"a twin added behind its twin", {{c}, {d}}, {{c}, {c}, {d}}, {c}},
    };
    for (const Case& test : cases) {
        DrawList before;
        DrawList now;
        Fill(before, test.before);
        Fill(now, test.now);
        const auto areas = ChangedAreas(before, now);
        ASSERT_TRUE(areas) << test.what;
        EXPECT_THAT(Sorted(*areas), ::testing::ElementsAreArray(Sorted(test.areas))) << test.what;
    }
}

TEST(ChangedAreas, AreEverywhereOnceATextureChangesOrTheViewMoves) {
    const auto texture = Texture::CreateGrey(8, 8);
    DrawList before;
    DrawList now;
    Fill(before, {{{0, 0, 10, 10}, texture.get()}, {{20, 0, 10, 10}}});
    const std::uint8_t grey = 200;
    // The rectangles stay the same, but the patch gives the texture a new version. The quad that
    // uses it is reported once for each list, and the untextured one beside it not at all.
    texture->Patch(0, 0, 1, 1, &grey, 1);
    Fill(now, {{{0, 0, 10, 10}, texture.get()}, {{20, 0, 10, 10}}});
    EXPECT_THAT(*ChangedAreas(before, now), ::testing::ElementsAre(Rect{0, 0, 10, 10}, Rect{0, 0, 10, 10}));

    Fill(now, {{{0, 0, 10, 10}, texture.get()}, {{20, 0, 10, 10}}}, {0, 10, 1080, 1920});
    EXPECT_FALSE(ChangedAreas(before, now)) << "a view of another part of the world";
}

TEST(CoverChanges, JoinsBoxesThatLieCloseAndKeepsFarOnesApartWithinTheScreen) {
    const PixelBox screen{0, 0, 540, 960};
    struct Case {
        const char* what;
        std::vector<PixelBox> boxes;
        int most;
        std::optional<std::vector<PixelBox>> cover;
    };
    // With three boxes and room for two, the cheapest pair is joined: the first two make 210 by
    // 10, while the first and third would make 10 by 410. The box over the edge keeps x 0 to 20
    // and y 950 to 960. The last one fills 700 of 960 rows, too much to be worth a partial redraw.
    const std::vector<Case> cases{
        {"one", {{10, 10, 20, 20}}, 4, std::vector<PixelBox>{{10, 10, 20, 20}}},
        {"two side by side", {{10, 10, 20, 20}, {30, 10, 20, 20}}, 4, std::vector<PixelBox>{{10, 10, 40, 20}}},
        {"two far apart",
         {{10, 10, 20, 20}, {400, 800, 20, 20}},
         4,
         std::vector<PixelBox>{{10, 10, 20, 20}, {400, 800, 20, 20}}},
        {"more than may be",
         {{0, 0, 10, 10}, {200, 0, 10, 10}, {0, 400, 10, 10}},
         2,
         std::vector<PixelBox>{{0, 0, 210, 10}, {0, 400, 10, 10}}},
        {"over the edge", {{-10, 950, 30, 30}}, 4, std::vector<PixelBox>{{0, 950, 20, 10}}},
        {"outside", {{600, 0, 30, 30}}, 4, std::vector<PixelBox>{}},
        {"most of the screen", {{0, 0, 540, 700}}, 4, std::nullopt},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(CoverChanges(test.boxes, screen, test.most), test.cover) << test.what;
    }
}

}  // namespace
