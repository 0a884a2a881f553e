/*
 * Opens SDL's video subsystem, a window and an OpenGL ES 3 context in that order, and keeps them
 * together in one state object that every method works through. Events go from SDL's queue through
 * the translator and leave as platform events, while frames go out through the frame keeper. The
 * visible and offscreen modes differ in driver, default size, minimum size and swap interval. A
 * failed step throws, and the members already built are then released in reverse.
 */
#include "platform/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "platform/detail/desktop.h"
#include "platform/detail/event_translator.h"
#include "platform/detail/frame_keeping.h"

namespace {

constexpr double DISPLAY_SHARE = 0.92;  // Leaves room for the title bar.
constexpr int MIN_WINDOW_SIDE = 160;

// SDL keeps only its latest error text, so call this right after the call that failed.
[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// Left to itself, SDL ends up with a driver that shows nothing, so it is given only those that have a display.
std::string DisplayDrivers() {
    // A driver named by the user wins, even when neither display variable is set.
    if (std::string chosen = Desktop::Variable("SDL_VIDEODRIVER"); !chosen.empty()) return chosen;
    const bool hasX11 = !Desktop::Variable("DISPLAY").empty();
    const bool hasWayland = !Desktop::Variable("WAYLAND_DISPLAY").empty();
    if (!hasX11 && !hasWayland) {
        throw std::runtime_error(
            "There is no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set.");
    }
    return hasX11 && hasWayland ? "x11,wayland" : hasX11 ? "x11" : "wayland";
}

/// SDL's video subsystem, for as long as this lives.
struct Video {
    explicit Video(Window::Mode mode) {
        const bool visible = mode == Window::Mode::Visible;
        // Mesa's shader cache lies under the user's home, where an unattended run must not write, unless whoever
        // started it named another folder for it.
        if (!visible && Desktop::Variable("MESA_SHADER_CACHE_DIR").empty()) {
            // This has to be in the environment before the context is created, because Mesa reads
            // it when its driver starts.
            setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
        }
        // The override priority matters: at normal priority, an SDL_VIDEODRIVER in the environment
        // would beat the hint and could put an unattended run on a real display.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, visible ? DisplayDrivers().c_str() : "offscreen",
                                SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_APP_NAME, "Pelgrove");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Otherwise SDL would also report each touch as a mouse event, and one tap would arrive
        // twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot open the display");
        // On desktops SDL turns text input on with the video subsystem, which would let an input
        // method take key presses.
        SDL_StopTextInput();
    }

    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

PixelSize DefaultSize(PixelSize screen, Window::Mode mode) {
    SDL_Rect display;
    if (mode == Window::Mode::Offscreen || SDL_GetDisplayUsableBounds(0, &display) != 0) return screen;
    // The cast drops the fraction: a usable height of 1080 gives 993.6 and so 993.
    return FitScreen(screen, {display.w, static_cast<int>(display.h * DISPLAY_SHARE)}).size;
}

SDL_Window* OpenWindow(PixelSize size, Window::Mode mode) {
    // SDL picks the window's pixel format from these attributes, so they must be set before the
    // window is created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto colour : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(colour, 8);
    for (const auto unused : {SDL_GL_ALPHA_SIZE, SDL_GL_DEPTH_SIZE, SDL_GL_STENCIL_SIZE, SDL_GL_MULTISAMPLEBUFFERS}) {
        SDL_GL_SetAttribute(unused, 0);
    }
    SDL_Window* window =
        SDL_CreateWindow("Pelgrove", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) Fail("Cannot open a window for OpenGL ES 3");
    if (mode == Window::Mode::Visible) SDL_SetWindowMinimumSize(window, MIN_WINDOW_SIDE, MIN_WINDOW_SIDE);
    return window;
}

}  // namespace

// The order of the members is the order of construction: the window needs video, and the context
// needs the window. Destruction runs backwards, so the context goes before its window and video
// goes last.
struct Window::State {
    State(PixelSize screen, std::optional<PixelSize> size, Mode mode)
        : screen(screen),
          video(mode),
          window(OpenWindow(size ? *size : DefaultSize(screen, mode), mode), SDL_DestroyWindow),
          context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext),
          translator(screen) {
        if (!context) Fail("This computer has no OpenGL ES 3");
        SDL_GL_SetSwapInterval(mode == Mode::Visible ? 1 : 0);
        // Creating the context also made it current, which this call relies on; hence it stands in
        // the body, after the check.
        frames = FrameKeeping::OfCurrentContext(window.get());
    }

    const PixelSize screen;
    const Video video;
    const std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
    const std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;
    EventTranslator translator;
    FrameKeeping frames;
};

Window::Window(PixelSize screen, std::optional<PixelSize> size, Mode mode)
    : state(std::make_unique<State>(screen, size, mode)) {}

Window::~Window() = default;

Window::Viewport Window::ScreenViewport() const {
    PixelSize frameBuffer;
    SDL_GL_GetDrawableSize(state->window.get(), &frameBuffer.width, &frameBuffer.height);
    return FitScreen(state->screen, frameBuffer);
}

std::vector<PlatformEvent> Window::PollEvents(double waitSeconds) {
    // Rounding up keeps a short wait from becoming none: 0.0004 s is 0.4 ms and waits 1 ms. The
    // null event leaves what arrived in the queue for the loop below.
    if (waitSeconds > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(waitSeconds * 1000)));
    SDL_PumpEvents();
    PixelSize size;
    SDL_GetWindowSize(state->window.get(), &size.width, &size.height);
    // Peeping does not pump, so the loop takes only what is already queued and cannot be kept
    // going by new input.
    for (SDL_Event event; SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;) {
        state->translator.Translate(event, size);
    }
    return state->translator.TakeEvents();
}

void Window::Present(const std::vector<PixelBox>* changed) {
    state->frames.Present(state->window.get(), changed);
}

bool Window::KeepsFrame() const {
    return state->frames.KeepsFrame();
}

void Window::LetGoOfContext() {
    if (SDL_GL_MakeCurrent(state->window.get(), nullptr) != 0) Fail("Cannot let go of the OpenGL context");
}

void Window::TakeContext() {
    // This fails while the context is still current on another thread, so that thread must let go
    // first.
    if (SDL_GL_MakeCurrent(state->window.get(), state->context.get()) != 0) Fail("Cannot take the OpenGL context");
}
