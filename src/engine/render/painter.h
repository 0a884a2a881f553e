#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>

#include "engine/render/draw_list.h"
#include "platform/pixel_box.h"
#include "platform/window.h"

class RenderTexture;

/// Draws draw lists with OpenGL ES 3: the frame's vertices go into one dynamic buffer, and each batch is one draw
/// call, with premultiplied alpha and its clip as a scissor. One lives while the window's context does, and is made
/// after the window and dropped before it.
class Painter {
public:
    /// Where in the bound frame buffer a list is drawn: the window's screen area, or a whole render texture.
    struct Target {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        bool topRowFirst = false;  ///< A texture keeps the top row first, as textures are read.
    };

    enum class Blend { Over, Replace };

    Painter();
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    /// The one that draws now; throws when there is none. Waits for one that is being made aside.
    static Painter& Current();

    /// A painter is being made on another thread, which holds the context until `made` is ready. Whatever draws
    /// first waits for it (`Current` or `AwaitAside`) and calls `takeContext` on its own thread.
    static void MadeAside(std::future<void> made, std::function<void()> takeContext);
    /// Waits for the painter being made aside, if there is one, and rethrows what failed there.
    static void AwaitAside();

    static Target Screen(const Window::Viewport& viewport);

    /// The list, through the screen effects that run, into the window's screen area. Everything around it is black.
    void PaintScreen(const DrawList& list, const Window::Viewport& viewport);

    /// Clears the target to `clear` first when it is given.
    void Paint(const DrawList& list, RenderTexture& target, std::optional<Color> clear = Color{0, 0, 0, 0},
               int pass = 0, Blend blend = Blend::Over);
    /// Into the frame buffer that is bound.
    void Paint(const DrawList& list, const Target& target, std::optional<Color> clear, int pass = 0,
               Blend blend = Blend::Over);

    /// Draws the list again inside the boxes alone (pixels of the bound frame buffer), each cleared to black first,
    /// over what the target holds elsewhere. The target keeps the bottom row first, as the window does.
    void PaintAreas(const DrawList& list, const Target& target, const std::vector<PixelBox>& boxes);

    /// The pixels of the target that a world rectangle of the list's view may touch, rounded outwards and a pixel
    /// more, for the smoothing at a quad's edge.
    static PixelBox PixelsOf(const Rect& world, const Rect& view, const Target& target);
    /// The world rectangle that the target's pixels show.
    static Rect WorldOf(const PixelBox& box, const Rect& view, const Target& target);

    /// The bound frame buffer's pixels inside the target, top row first, as an opaque picture.
    Bitmap ReadTarget(const Target& target);

    /// Draws a list of transparent quads, such as `Text::AddWarmUp` gives, into the window. Drivers finish a
    /// program for a kind of texture at its first draw, which can take tens of milliseconds; this has that done while
    /// the main thread would otherwise wait. What follows clears the window anyway.
    void WarmUp(const DrawList& list, const Window::Viewport& viewport);

    /// Puts the list's vertices into the buffer that drawing reads, so that the next `Paint` of the list need not.
    /// All of this is the game's own work; what the driver does with the vertices comes with the draw calls.
    void Fill(const DrawList& list);

    /// Draw calls of the lists drawn since the last call.
    int TakeDrawCalls();

    /// Waits until the card has drawn everything asked of it.
    void Finish();

private:
    void Upload(const std::vector<Vertex>& vertices);
    bool Holds(const DrawList& list) const;
    /// Scissored to `within` as well as to the batch's clip, when it is given.
    void Draw(const DrawList::Batch& batch, const Target& target, const Rect& view, int pass,
              const PixelBox* within = nullptr);

    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    long vertexCapacity = 0;  // Bytes.
    int indexedQuads = 0;
    std::uint64_t heldStamp = 0;  // Of the list whose vertices the buffer holds, and their count.
    std::size_t heldVertices = 0;
    std::shared_ptr<Texture> white;
    int drawCalls = 0;
    int context = 0;
};
