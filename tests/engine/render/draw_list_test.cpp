/*
 * Checks how a DrawList turns rectangles into vertices and groups them into batches, with no
 * painter involved. A test sets what the list draws with, through Use or the public state, then
 * adds quads and reads back Vertices() and Batches(). Settings apply to the quads added after
 * them, so the order of calls within a test matters. The later tests compare whole lists with
 * LooksLike and check the byte layout of PackColor.
 */
#include <gmock/gmock.h>

#include "engine/render/draw_list.h"

namespace {

const std::uint32_t WHITE_BYTES = PackColor(WHITE);

class DrawListTest : public ::testing::Test {
protected:
    DrawListTest() { list.Begin({0, 0, 1080, 1920}); }

    // Lays 30 quads to a row, 32 units apart and 30 wide, so none overlap. Quad 31 lands at (32,
    // 32), and 1000 quads end in the row at y = 1056, still inside the view, so none are skipped.
    void AddQuads(DrawList& into, int count, Vec2 offset = {0, 0}) {
        for (int i = 0; i < count; ++i) {
            const Vec2 at = offset + Vec2{static_cast<float>(i % 30) * 32, static_cast<float>(i / 30) * 32};
            into.AddRect({}, {at.x, at.y, 30, 30}, {0, 1}, {1, 0}, WHITE_BYTES);
        }
    }

    DrawList list;
    std::shared_ptr<Texture> texture = Texture::CreateGrey(8, 8);
    std::shared_ptr<Texture> otherTexture = Texture::CreateGrey(8, 8);
    Material material{{"sprite"}};
    Material otherMaterial{{"sprite"}};
};

TEST_F(DrawListTest, AThousandQuadsOfOneMaterialAndTextureAreOneBatch) {
    list.Use(&material, texture.get());
    AddQuads(list, 1000);
    ASSERT_EQ(list.Batches().size(), 1u);
    EXPECT_EQ(list.Batches()[0].quadCount, 1000);
    EXPECT_EQ(list.Vertices().size(), 4000u);
}

TEST_F(DrawListTest, AChangeOfMaterialTextureOrClipEndsABatchAndAReturnStartsANewOne) {
    list.Use(&material, texture.get());
    AddQuads(list, 3);
    list.Use(&otherMaterial, texture.get());
    AddQuads(list, 2);
    list.Use(&otherMaterial, otherTexture.get());
    AddQuads(list, 1);
    list.state.clip = {0, 0, 500, 500};
    AddQuads(list, 1);
    list.state.clip = list.View();
    // AddQuads starts from the origin again, so these quads lie over those of the batches between
    // and cannot join the first batch, although material, texture and clip match it.
    list.Use(&material, texture.get());
    AddQuads(list, 4);

    std::vector<std::pair<int, int>> spans;
    for (const auto& batch : list.Batches()) spans.emplace_back(batch.firstQuad, batch.quadCount);
    EXPECT_THAT(spans, ::testing::ElementsAre(std::pair{0, 3}, std::pair{3, 2}, std::pair{5, 1}, std::pair{6, 1},
                                              std::pair{7, 4}));
    EXPECT_EQ(list.Batches()[3].clip, (Rect{0, 0, 500, 500}));
}

TEST_F(DrawListTest, AQuadJoinsAnEarlierBatchOfItsKindOnlyOverWhatItDoesNotCover) {
    // Three buttons in a row, each a face and then its label over it: two batches, faces first.
    for (int button = 0; button < 3; ++button) {
        // Faces are 180 wide at a step of 200. The first label ends at x = 160, so the face at 200
        // does not touch it and may move ahead of it into the first batch.
        const float x = 200.0f * static_cast<float>(button);
        list.Use(&material, texture.get());
        list.AddRect({}, {x, 0, 180, 80}, {0, 1}, {1, 0}, WHITE_BYTES);
        list.Use(&otherMaterial, otherTexture.get());
        list.AddRect({}, {x + 20, 20, 140, 40}, {0, 1}, {1, 0}, WHITE_BYTES);
    }
    ASSERT_EQ(list.Batches().size(), 2u);
    EXPECT_EQ(list.Batches()[0].material, &material);
    EXPECT_EQ(list.Batches()[0].quadCount, 3);
    EXPECT_EQ(list.Vertices()[4].position, (Vec2{200, 0})) << "the second face follows the first";

    // A face over the second label must be drawn after it: it cannot join the faces' batch.
    list.Use(&material, texture.get());
    // The second label covers x 220 to 360 and y 20 to 60, so this quad lies wholly on it.
    list.AddRect({}, {250, 30, 20, 20}, {0, 1}, {1, 0}, WHITE_BYTES);
    ASSERT_EQ(list.Batches().size(), 3u);
    EXPECT_EQ(list.Batches()[2].firstQuad, 6);
}

TEST_F(DrawListTest, QuadsOutsideTheClipOrUnderAFadedGroupAreSkipped) {
    list.state.clip = {0, 0, 100, 100};
    list.AddRect({}, {200, 200, 10, 10}, {0, 1}, {1, 0}, WHITE_BYTES);
    // Half in and half out of the clip, so it is kept, with all four vertices.
    list.AddRect({}, {90, 90, 20, 20}, {0, 1}, {1, 0}, WHITE_BYTES);
    list.state.opacity = 0;
    list.AddRect({}, {10, 10, 20, 20}, {0, 1}, {1, 0}, WHITE_BYTES);
    EXPECT_EQ(list.Vertices().size(), 4u);
    EXPECT_EQ(list.Batches().size(), 1u);
}

TEST_F(DrawListTest, CornersAreCarriedToTheWorldWithTheStateOpacity) {
    // The two axes come first, then the offset: corner (1, 1) goes to (2 * 1 + 100, 3 * 1 + 200) =
    // (102, 203), and the opposite corner (3, 3) to (106, 209).
    const Affine moved{{2, 0}, {0, 3}, {100, 200}};
    list.state.opacity = 0.5f;
    list.AddRect(moved, {1, 1, 2, 2}, {0, 1}, {1, 0}, WHITE_BYTES, 7);
    const auto& vertices = list.Vertices();
    EXPECT_EQ(vertices[0].position, (Vec2{102, 203}));
    EXPECT_EQ(vertices[2].position, (Vec2{106, 209}));
    EXPECT_EQ(vertices[1].uv, (Vec2{1, 1}));
    EXPECT_EQ(vertices[3].uv, (Vec2{0, 0}));
    EXPECT_EQ(vertices[0].opacity, 0.5f);
    EXPECT_EQ(vertices[0].extra, 7);
}

TEST_F(DrawListTest, AFrameLooksLikeTheLastUntilAQuadMovesOrAMaterialChanges) {
    DrawList next;
    const auto fill = [&](DrawList& into, Vec2 offset) {
        into.Begin({0, 0, 1080, 1920});
        into.Use(&material, texture.get());
        AddQuads(into, 10, offset);
    };
    fill(list, {0, 0});
    fill(next, {0, 0});
    EXPECT_TRUE(next.LooksLike(list));
    fill(next, {0, 0.5f});
    EXPECT_FALSE(next.LooksLike(list));
    fill(next, {0, 0});
    material.SetFloat("_HighLight", 1.5f);
    // Both lists name the same material object, so they can differ here only by what was noted of
    // it when each was filled.
    fill(list, {0, 0});
    EXPECT_FALSE(list.LooksLike(next));
}

TEST(PackColor, KeepsTheChannelsInMemoryOrderAndClampsThem) {
    const std::uint32_t packed = PackColor({1, 0.5f, 0, 2});
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&packed);
    EXPECT_EQ(bytes[0], 255);
    // 0.5 * 255 is 127.5, which rounds up to 128.
    EXPECT_EQ(bytes[1], 128);
    EXPECT_EQ(bytes[2], 0);
    EXPECT_EQ(bytes[3], 255);
}

}  // namespace
