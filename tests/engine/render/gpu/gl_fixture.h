#pragma once

#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "engine/render/painter.h"
#include "engine/render/render_texture.h"
#include "platform/window.h"

/// An offscreen window with a painter, and a small render texture to draw into and read back.
class GlTest : public ::testing::Test {
public:
    using Rgb = std::array<int, 3>;

protected:
    static constexpr int SIDE = 64;

    GlTest() : window(PixelSize{SIDE, SIDE}, PixelSize{SIDE, SIDE}, Window::Mode::Offscreen) {}

    /// Draws `list` into a cleared target and reads it back.
    Bitmap Render(const DrawList& list, Color clear = {0, 0, 0, 1}) {
        painter->Paint(list, *target, clear);
        return target->ReadPixels();
    }

    /// The pixel whose centre lies at world (x + 0.5, y + 0.5), origin bottom left.
    static Rgb At(const Bitmap& bitmap, int x, int y) {
        const std::size_t i = (static_cast<std::size_t>(bitmap.height - 1 - y) * bitmap.width + x) * 4;
        return {bitmap.pixels[i], bitmap.pixels[i + 1], bitmap.pixels[i + 2]};
    }

    static Rect Whole() { return {0, 0, SIDE, SIDE}; }

    Window window;
    std::optional<Painter> painter{std::in_place};
    RenderTexturePtr target = RenderTexture::Create(SIDE, SIDE);
};

/// Channels within a step of rounding.
MATCHER_P(NearRgb, expected, "") {
    for (int c = 0; c < 3; ++c) {
        if (std::abs(arg[c] - expected[c]) > 3) return false;
    }
    return true;
}
