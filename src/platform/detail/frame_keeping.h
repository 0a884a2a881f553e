// How the window keeps its last frame, so that the next one need draw only what changed.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/pixel_box.h"

/// What the window system offers the context that is current: a back buffer that keeps its frame, and a way to show
/// only the boxes that changed.
class FrameKeeping {
public:
    /// Asks the window system of the current context. With GLX, parts of the back buffer are copied to the window
    /// and it is never swapped, so it keeps its frame; with EGL, the back buffer is asked to keep it over a swap.
    static FrameKeeping OfCurrentContext(SDL_Window* window);

    bool KeepsFrame() const { return way != Way::Swap; }

    /// Shows the boxes, or the whole window without them.
    void Present(SDL_Window* window, const std::vector<PixelBox>* boxes) const;

private:
    enum class Way { Swap, KeptOverSwap, CopyBoxes };
    using CopyBox = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

    Way way = Way::Swap;
    CopyBox copyBox = nullptr;
    void* display = nullptr;
    unsigned long drawable = 0;
};
