#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/frame_damage.h"
#include "engine/render/painter.h"
#include "engine/render/render_texture.h"
#include "platform/window.h"

/// Puts each frame's draw list on the window, drawing again only the boxes where it differs from the last frame,
/// scissored, from the whole list. So a spinner costs a spinner, even where a software driver rasterises everything.
/// Where the window keeps its back buffer over a swap, the boxes are drawn into it; elsewhere the last frame is kept in
/// a texture of the screen's size, drawn into the same way and copied whole to the window. A new viewport, a new
/// graphics context, and the frames through a screen effect and after it redraw everything.
class ScreenDrawing {
public:
    enum class Keeping { InWindow, InTexture };

    explicit ScreenDrawing(Keeping keeping) : windowKeepsFrame(keeping == Keeping::InWindow) {}

    enum class Redraw { IfChanged, Whole };

    /// A list to fill for the next frame: the one before the last, whose storage has grown to a frame's size already.
    std::unique_ptr<DrawList> TakeList();

    /// Returns false when the list looks like the last one drawn, and nothing was drawn.
    bool Draw(Painter& painter, std::unique_ptr<DrawList> list, const Window::Viewport& viewport, Redraw how);

    /// The boxes that the last frame drew, in the window's pixels; absent when it drew everything.
    const std::optional<std::vector<PixelBox>>& LastBoxes() const { return lastBoxes; }

    /// What the window shows of the screen now, top row first.
    Bitmap Shown(Painter& painter, const Window::Viewport& viewport);
    /// The last frame's list drawn whole as the window draws it, top row first, to hold `Shown` against. Where the
    /// window keeps the frame, the whole one takes its place, which it equals where the boxes were right.
    Bitmap RedrawnWhole(Painter& painter, const Window::Viewport& viewport);

private:
    /// The boxes where the list differs from the last one drawn, or absent where it is best drawn whole.
    std::optional<std::vector<PixelBox>> BoxesToDraw(const DrawList& list, const Window::Viewport& viewport) const;
    Painter::Target FrameTarget(const Window::Viewport& viewport) const;
    void CopyKeptFrame(Painter& painter, const Window::Viewport& viewport);

    bool windowKeepsFrame;
    std::unique_ptr<DrawList> last;
    std::unique_ptr<DrawList> spare;
    Window::Viewport lastViewport;
    int lastContext = 0;
    bool lastThroughEffects = false;
    RenderTexturePtr kept;  // Of the last frame, where the window does not keep it.
    std::optional<std::vector<PixelBox>> lastBoxes;
};
