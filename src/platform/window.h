#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/pixel_box.h"

/// A width and a height in pixels.
struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

/// Something that the player or the system did. Positions are screen pixels, origin bottom left.
struct PlatformEvent {
    enum class Type {
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        Wheel,
        Back,
        Pause,
        Resume,
        Redraw,  ///< The window was resized or uncovered.
        Quit,
    };

    Type type = Type::Redraw;
    int finger = 0;
    float x = 0;
    float y = 0;
    float notches = 0;  ///< Of the wheel; positive is away from the player.
};

/// The window and its OpenGL ES 3 context. It shows the game's fixed screen scaled to fit, and turns the mouse, the
/// keyboard, real touches and termination signals into `PlatformEvent`s.
class Window {
public:
    enum class Mode { Visible, Offscreen };

    /// Where the screen lies in the window's frame buffer, origin bottom left.
    struct Viewport {
        int x = 0;
        int y = 0;
        PixelSize size;
    };

    /// Without a `size` the window is as tall as fits the display. Throws `std::runtime_error` with a message for the
    /// player when there is no display or no OpenGL ES 3.
    Window(PixelSize screen, std::optional<PixelSize> size, Mode mode);
    ~Window();

    Viewport ScreenViewport() const;

    /// The events since the last call, after waiting up to `waitSeconds` for the first.
    std::vector<PlatformEvent> PollEvents(double waitSeconds);

    /// Shows what was drawn: inside the boxes alone where the window system can, or everything without them.
    void Present(const std::vector<PixelBox>* changed = nullptr);

    /// Whether the back buffer still holds the last frame when the next is drawn, so that it need draw only what
    /// changed.
    bool KeepsFrame() const;

    /// The OpenGL context is current on one thread at a time: the one that opened the window, unless it lets go of
    /// it for another thread to take, and takes it back once that one has let go.
    void LetGoOfContext();
    void TakeContext();

private:
    struct State;
    std::unique_ptr<State> state;
};
