/*
 * Draws lists through a real painter into an offscreen target and checks the colours of single
 * pixels read back from it. The view and the target are both 64 by 64, so one world unit is one
 * pixel and At(x, y) looks at the pixel whose lower left corner is world (x, y). Most tests add
 * quads or image shapes to the fixture's list, call Render and compare within a small tolerance.
 * The later ones cover drawing one target into another, replacing the painter, and a shader that
 * does not exist.
 */
#include <gmock/gmock.h>

#include "engine/faults.h"
#include "engine/render/gpu/gl_fixture.h"
#include "engine/render/shader_program.h"
#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"
#include "engine/widgets/image_shapes.h"

namespace {

constexpr GlTest::Rgb BLACK{0, 0, 0};
constexpr GlTest::Rgb RED{255, 0, 0};
constexpr GlTest::Rgb GREEN{0, 255, 0};
constexpr GlTest::Rgb BLUE{0, 0, 255};

const std::uint32_t OPAQUE_RED = PackColor({1, 0, 0, 1});

// Calls `pixel` row by row from y = 0 and appends its four channels, so the bitmap ends up with
// width * height * 4 bytes.
Bitmap Picture(int width, int height, const std::function<std::array<std::uint8_t, 4>(int x, int y)>& pixel) {
    Bitmap bitmap{width, height, false, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (const std::uint8_t channel : pixel(x, y)) bitmap.pixels.push_back(channel);
        }
    }
    return bitmap;
}

class PainterTest : public GlTest {
protected:
    PainterTest() { list.Begin(Whole()); }
    DrawList list;
};

TEST_F(PainterTest, APlainRectangleCoversItsPixelsAndNoOthers) {
    // Covers pixels 8 to 23 across and 16 to 23 up: the centre of pixel 23 is at 23.5, inside the
    // edge at 24, while that of pixel 24 is outside. The checks below take the pixels on both
    // sides of each edge.
    list.AddRect({}, {8, 16, 16, 8}, {0, 1}, {1, 0}, OPAQUE_RED);
    const Bitmap pixels = Render(list);
    EXPECT_THAT(At(pixels, 8, 16), NearRgb(RED));
    EXPECT_THAT(At(pixels, 23, 23), NearRgb(RED));
    EXPECT_THAT(At(pixels, 7, 16), NearRgb(BLACK));
    EXPECT_THAT(At(pixels, 24, 16), NearRgb(BLACK));
    EXPECT_THAT(At(pixels, 8, 24), NearRgb(BLACK));
    EXPECT_THAT(At(pixels, 8, 15), NearRgb(BLACK));
    EXPECT_EQ(painter->TakeDrawCalls(), 1);
}

TEST_F(PainterTest, AFilledListIsDrawnFromTheBufferUntilItOrAnotherListChangesIt) {
    list.AddRect({}, {0, 0, 16, 16}, {0, 1}, {1, 0}, OPAQUE_RED);
    painter->Fill(list);
    EXPECT_THAT(At(Render(list), 8, 8), NearRgb(RED));

    // Another list fills the buffer with its own vertices; the first is uploaded again when it is drawn.
    DrawList other;
    other.Begin(Whole());
    other.AddRect({}, {32, 32, 16, 16}, {0, 1}, {1, 0}, PackColor({0, 1, 0, 1}));
    EXPECT_THAT(At(Render(other), 40, 40), NearRgb(GREEN));
    Bitmap pixels = Render(list);
    EXPECT_THAT(At(pixels, 8, 8), NearRgb(RED));
    EXPECT_THAT(At(pixels, 40, 40), NearRgb(BLACK));

    // Begun anew with as many vertices in other places, the list is not mistaken for what the buffer holds.
    painter->Fill(list);
    list.Begin(Whole());
    list.AddRect({}, {48, 0, 16, 16}, {0, 1}, {1, 0}, OPAQUE_RED);
    pixels = Render(list);
    EXPECT_THAT(At(pixels, 56, 8), NearRgb(RED));
    // Red here would mean that the vertices uploaded before Begin had been drawn again.
    EXPECT_THAT(At(pixels, 8, 8), NearRgb(BLACK));
}

TEST_F(PainterTest, AClipCutsAQuadAtItsEdgeAndSkipsWhatLiesOutside) {
    // Width and height differ, so a clip with its axes swapped would fail the checks at (32, 39)
    // and (31, 40).
    list.state.clip = {0, 0, 32, 40};
    list.AddRect({}, Whole(), {0, 1}, {1, 0}, OPAQUE_RED);
    list.AddRect({}, {40, 50, 8, 8}, {0, 1}, {1, 0}, OPAQUE_RED);
    // The second quad starts at (40, 50), beyond the clip on both axes, and never reaches the
    // list.
    EXPECT_EQ(list.Vertices().size(), 4u);
    const Bitmap pixels = Render(list);
    EXPECT_THAT(At(pixels, 31, 39), NearRgb(RED));
    EXPECT_THAT(At(pixels, 32, 39), NearRgb(BLACK));
    EXPECT_THAT(At(pixels, 31, 40), NearRgb(BLACK));
    EXPECT_THAT(At(pixels, 0, 0), NearRgb(RED));
}

TEST_F(PainterTest, ColoursBlendPremultipliedAndATransparentTexelAddsNothing) {
    // Straight alpha keeps a colour in a transparent pixel; drawn unmultiplied, it would tint what lies below.
    const auto clearRed = Texture::Create(Bitmap{1, 1, false, {255, 0, 0, 0}}, 1);
    list.Use(nullptr, clearRed.get());
    list.AddRect({}, {0, 0, 32, 64}, {0, 1}, {1, 0}, PackColor(WHITE));
    list.Use(nullptr, nullptr);
    // Half-opaque blue over white: red and green become 0.5 * 0 + 0.5 * 255, about 128, and blue
    // stays 255.
    list.AddRect({}, {32, 0, 32, 64}, {0, 1}, {1, 0}, PackColor({0, 0, 1, 0.5f}));
    const Bitmap pixels = Render(list, {1, 1, 1, 1});
    EXPECT_THAT(At(pixels, 10, 10), NearRgb(GlTest::Rgb{255, 255, 255}));
    EXPECT_THAT(At(pixels, 50, 10), NearRgb(GlTest::Rgb{128, 128, 255}));
    // The two quads differ in texture, so they form two batches with a draw call each.
    EXPECT_EQ(painter->TakeDrawCalls(), 2);
}

TEST_F(PainterTest, ANineSliceKeepsItsCornersAndStretchesItsMiddle) {
    // Red corners of 4 by 4, green sides and a blue middle.
    const auto texture = Texture::Create(Picture(16, 16,
                                                 [](int x, int y) -> std::array<std::uint8_t, 4> {
                                                     const bool sideX = x < 4 || x >= 12;
                                                     const bool sideY = y < 4 || y >= 12;
                                                     if (sideX && sideY) return {255, 0, 0, 255};
                                                     if (sideX || sideY) return {0, 255, 0, 255};
                                                     return {0, 0, 255, 255};
                                                 }),
                                         1);
    // The frame takes in the whole 16 by 16 texture, with a border of 4 on every side that matches
    // the red corners painted above.
    const Sprite::Frame frame{texture, {0, 1}, {1, 0}, {16, 16}, {4, 4, 4, 4}};
    list.Use(nullptr, texture.get());
    // In a 48 by 40 rectangle at (8, 8) the borders stay 4 wide, so the blue middle runs from 12
    // to 51 across and from 12 to 43 up.
    ImageShapes::AddNineSlice(list, {}, {8, 8, 48, 40}, frame, 1, PackColor(WHITE));
    const Bitmap pixels = Render(list);
    // Outermost and innermost pixels of the corners: 11 and 52 are the last red columns before the
    // green sides, 11 and 44 the last red rows.
    for (const auto& [x, y] : {std::pair{8, 8}, {11, 11}, {55, 47}, {52, 44}, {8, 47}, {55, 8}}) {
        EXPECT_THAT(At(pixels, x, y), NearRgb(RED)) << x << ", " << y;
    }
    for (const auto& [x, y] : {std::pair{8, 28}, {11, 28}, {30, 8}, {30, 47}, {55, 28}}) {
        EXPECT_THAT(At(pixels, x, y), NearRgb(GREEN)) << x << ", " << y;
    }
    for (const auto& [x, y] : {std::pair{20, 20}, {30, 28}, {42, 36}}) {
        EXPECT_THAT(At(pixels, x, y), NearRgb(BLUE)) << x << ", " << y;
    }
    EXPECT_THAT(At(pixels, 7, 8), NearRgb(BLACK));

    // Hollow, the same frame leaves its middle to whatever lies under it.
    list.Begin(list.View());
    list.Use(nullptr, texture.get());
    ImageShapes::AddNineSlice(list, {}, {8, 8, 48, 40}, frame, 1, PackColor(WHITE), true);
    const Bitmap hollow = Render(list);
    EXPECT_THAT(At(hollow, 30, 28), NearRgb(BLACK));
    EXPECT_THAT(At(hollow, 11, 11), NearRgb(RED));
    EXPECT_THAT(At(hollow, 8, 28), NearRgb(GREEN));
}

TEST_F(PainterTest, ARadialFillOfAQuarterCoversTheTopRightQuarter) {
    ImageShapes::AddFilled(list, {}, {Whole()}, ImageFill::Radial, 0.25f, OPAQUE_RED);
    const Bitmap pixels = Render(list);
    EXPECT_THAT(At(pixels, 48, 48), NearRgb(RED));
    // This point and the next lie just inside the two straight edges of the quarter, at x = 32 and
    // y = 32. The last check, at x = 30, lies just before the upright edge where the fill begins.
    EXPECT_THAT(At(pixels, 33, 62), NearRgb(RED));
    EXPECT_THAT(At(pixels, 62, 33), NearRgb(RED));
    EXPECT_THAT(At(pixels, 16, 48), NearRgb(BLACK));
    EXPECT_THAT(At(pixels, 48, 16), NearRgb(BLACK));
    EXPECT_THAT(At(pixels, 16, 16), NearRgb(BLACK));
    EXPECT_THAT(At(pixels, 30, 62), NearRgb(BLACK));
}

TEST_F(PainterTest, RoundedCornersLeaveTheCornersOutAndTheSidesIn) {
    // The lower left corner's arc has its centre at (16, 16). Pixel (2, 2) is about 19 away from
    // it, more than the radius of 16, and so stays black; pixel (8, 8) is about 11 away and is
    // filled.
    ImageShapes::AddRounded(list, {}, {Whole()}, 16, OPAQUE_RED);
    const Bitmap pixels = Render(list);
    for (const auto& [x, y] : {std::pair{0, 0}, {63, 0}, {0, 63}, {63, 63}, {2, 2}}) {
        EXPECT_THAT(At(pixels, x, y), NearRgb(BLACK)) << x << ", " << y;
    }
    for (const auto& [x, y] : {std::pair{0, 32}, {32, 0}, {63, 32}, {32, 63}, {32, 32}, {8, 8}}) {
        EXPECT_THAT(At(pixels, x, y), NearRgb(RED)) << x << ", " << y;
    }
}

TEST_F(PainterTest, ARenderTextureDrawnIntoAnotherKeepsItsTopAtTheTop) {
    // Fills the upper half alone, because a picture that is the same upside down could not show a
    // flip in the copy.
    list.AddRect({}, {0, 32, 64, 32}, {0, 1}, {1, 0}, OPAQUE_RED);
    painter->Paint(list, *target);
    const auto copy = RenderTexture::GetTemporary(SIDE, SIDE);
    Blit(target, *copy);
    const Bitmap pixels = copy->ReadPixels();
    EXPECT_THAT(At(pixels, 10, 50), NearRgb(RED));
    EXPECT_THAT(At(pixels, 10, 10), NearRgb(BLACK));
}

TEST_F(PainterTest, AGreyTextureGoesWithItsContextAndTheGlyphAtlasDrawsItsGlyphsAgain) {
    const auto grey = Texture::CreateGrey(4, 4);
    const std::array<std::uint8_t, 16> full = {255, 255, 255, 255, 255, 255, 255, 255,
                                               255, 255, 255, 255, 255, 255, 255, 255};
    // Full coverage in every texel, so the quad's own red comes through undimmed.
    grey->Patch(0, 0, 4, 4, full.data(), 4);
    list.Use(nullptr, grey.get());
    list.AddRect({}, Whole(), {0, 1}, {1, 0}, OPAQUE_RED);
    EXPECT_THAT(At(Render(list), 5, 5), NearRgb(RED));
    EXPECT_FALSE(grey->Lost());

    // A glyph's page has gone to the card in this context too.
    const FontPtr font = Font::Load("default");
    const FontFace& face = font->MainFace(FontWeight::Bold);
    const unsigned glyph = face.Shape(U"W", 0, 1).at(0).glyph;
    const AtlasGlyph first = GlyphAtlas::Shared().Find(face, glyph);
    ASSERT_NE(first.texture, nullptr);
    // Binding puts the page into the present context, so that replacing the painter below really
    // takes something away from it.
    first.texture->Bind();
    EXPECT_FALSE(first.texture->Lost());

    // The old painter goes before the new one is made. The target was created under the old one,
    // so it is replaced too before anything is rendered.
    painter.reset();
    painter.emplace();
    target = RenderTexture::Create(SIDE, SIDE);
    EXPECT_TRUE(grey->Lost());

    // The same lookup as before must now give a page that works with the new painter, with the
    // glyph's ink on it.
    const AtlasGlyph again = GlyphAtlas::Shared().Find(face, glyph);
    ASSERT_NE(again.texture, nullptr);
    EXPECT_FALSE(again.texture->Lost());
    // Drawn at the glyph's middle column, where a W has ink at every height.
    DrawList text;
    text.Begin(Whole());
    text.Use(nullptr, again.texture);
    const Vec2 middle = (again.uvTopLeft + again.uvBottomRight) * 0.5f;
    // Both corners have the same u, so one column of the glyph is stretched across the whole
    // target while v runs over its full height. As with the other quads, the lower edge's v comes
    // first.
    text.AddRect({}, Whole(), {middle.x, again.uvBottomRight.y}, {middle.x, again.uvTopLeft.y}, OPAQUE_RED);
    const Bitmap pixels = Render(text);
    int inked = 0;
    // Counts the rows with any red in them. The test asks for at least one, since how many there
    // are depends on the font; a page that came back blank would give none.
    for (int y = 0; y < SIDE; ++y) inked += At(pixels, 32, y)[0] > 0 ? 1 : 0;
    EXPECT_GT(inked, 0);
}

TEST_F(PainterTest, AMissingShaderIsAnAssetErrorThatNamesTheFile) {
    // Caught by hand, because the test is about the message: it must hold the path built from the
    // name that was asked for.
    try {
        ShaderProgram::Get("no-such-pass");
        FAIL() << "no error";
    } catch (const AssetError& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("shaders/no-such-pass.frag"));
    }
}

}  // namespace
