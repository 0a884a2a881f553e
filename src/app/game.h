#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/engine.h"
#include "platform/bitmap.h"
#include "platform/platform.h"
#include "platform/window.h"

class Painter;
class ScreenDrawing;

/// How one run of the game is set up.
struct GameOptions {
    PlatformOptions platform;
    std::optional<PixelSize> window;  ///< Absent: as tall as fits the display.
    Window::Mode mode = Window::Mode::Visible;
};

/// One run of the game: the platform's services, the window, the engine, and the title scene. The player's program
/// and the driver both run it, frame by frame.
class Game {
public:
    /// The first scene is built at once. Throws `std::runtime_error` (or `AssetError`) with a message for the player.
    explicit Game(const GameOptions& options);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    enum class Drawing { Skip, IfChanged, Always };

    /// A frame of `seconds` with these events. Returns whether it drew into the window.
    bool Frame(float seconds, const std::vector<PlatformEvent>& events, Drawing how);

    /// The app goes to the background or returns: the engine's components hear it, and the preferences reach the disk.
    void SetPaused(bool paused);

    /// Waits until the graphics card has finished what was drawn.
    void FinishDrawing();

    /// The screen as the window would show it, at that size.
    Bitmap Capture(PixelSize size);

    /// The screen as the window shows it now, at the window's size: the frames as they were drawn, each over the last.
    Bitmap Shown();
    /// The last frame drawn whole, as the window would show it had it drawn everything, to hold `Shown` against.
    Bitmap RedrawnWhole();
    /// Whether the last frame drawn drew only the boxes where it differed.
    bool LastFrameWasPartial() const;
    /// How much of the screen this frame redrew: 0 when it drew nothing, 1 when it drew everything.
    double RedrawnShare() const;
    /// Keeps the frame in a texture, as on a window that does not keep it.
    void KeepFrameInTexture();

    Platform& GetPlatform() { return *platform; }
    Window& GetWindow() { return *window; }
    Engine& GetEngine() { return *engine; }
    /// Of the last frame drawn.
    int DrawCalls() const { return drawCalls; }

private:
    void Draw();

    std::unique_ptr<Platform> platform;
    std::unique_ptr<Window> window;
    std::unique_ptr<Painter> painter;
    std::unique_ptr<Engine> engine;
    Drawing drawing = Drawing::IfChanged;
    bool drewThisFrame = false;
    bool windowStale = true;  // The window needs drawing even if the scene looks as before.
    int drawCalls = 0;
    std::unique_ptr<ScreenDrawing> screen;
};
