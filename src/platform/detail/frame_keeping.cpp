/*
 * Finds out whether the back buffer still holds the last frame after it was shown, and shows
 * frames in the matching way. `OfCurrentContext` asks EGL first and turns to GLX only when the
 * current context is not EGL's; a plain swap remains when neither helps. `Present` then follows
 * the way that was found. The OpenGL context must be current when the object is made, since the
 * answers describe that context and its surface.
 */
#include "platform/detail/frame_keeping.h"

#include <EGL/egl.h>
#include <SDL_syswm.h>

#include <array>
#include <cstring>
#include <string_view>

namespace {

// Compares whole words, because a plain search would also find an extension whose name merely
// begins with `word`. A null list counts as empty.
bool HasWord(const char* list, std::string_view word) {
    for (std::string_view rest = list ? list : ""; !rest.empty();) {
        const std::size_t end = rest.find(' ');
        if (rest.substr(0, end) == word) return true;
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return false;
}

// `NoEgl` and `DoesNotKeep` differ in what follows: only the first leads on to GLX.
enum class EglAnswer { NoEgl, Keeps, DoesNotKeep };

/// SDL loads the same EGL library as the game links, so this sees its context, if it made one with EGL. A surface
/// that cannot be a window's is a pixel buffer, as the offscreen driver draws into, which a swap leaves as it is.
EglAnswer KeepOverSwap() {
    EGLDisplay display = eglGetCurrentDisplay();
    EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (eglGetCurrentContext() == EGL_NO_CONTEXT || display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) {
        return EglAnswer::NoEgl;
    }
    EGLint configId = 0;
    EGLint count = 0;
    EGLConfig config = nullptr;
    EGLint surfaceType = 0;
    if (!eglQuerySurface(display, surface, EGL_CONFIG_ID, &configId)) return EglAnswer::DoesNotKeep;
    // A surface tells just the id of its config. Choosing by that id makes EGL ignore other
    // criteria, so exactly one config should come back.
    const std::array<EGLint, 3> byId{EGL_CONFIG_ID, configId, EGL_NONE};
    if (!eglChooseConfig(display, byId.data(), &config, 1, &count) || count != 1 ||
        !eglGetConfigAttrib(display, config, EGL_SURFACE_TYPE, &surfaceType)) {
        return EglAnswer::DoesNotKeep;
    }
    if ((surfaceType & EGL_WINDOW_BIT) == 0) return EglAnswer::Keeps;
    // EGL refuses the preserving behaviour for a config without this bit.
    if ((surfaceType & EGL_SWAP_BEHAVIOR_PRESERVED_BIT) == 0) return EglAnswer::DoesNotKeep;
    EGLint behaviour = 0;
    // The behaviour is read back after it was set, and only a confirmed answer counts.
    const bool kept = eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) &&
                      eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) &&
                      behaviour == EGL_BUFFER_PRESERVED;
    return kept ? EglAnswer::Keeps : EglAnswer::DoesNotKeep;
}

}  // namespace

FrameKeeping FrameKeeping::OfCurrentContext(SDL_Window* window) {
    // Starts as `Way::Swap`, so an early return below means that the frame is not kept.
    FrameKeeping keeping;
    switch (KeepOverSwap()) {
        case EglAnswer::Keeps:
            keeping.way = Way::KeptOverSwap;
            return keeping;
        case EglAnswer::DoesNotKeep:
            return keeping;
        case EglAnswer::NoEgl:
            break;
    }
    SDL_SysWMinfo info{};
    // SDL fills in the structure only if it finds its version there.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return keeping;
    // SDL loaded GLX, which answers for its own functions.
    using QueryExtensions = const char* (*)(void* display, int screen);
    auto* queryExtensions = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    auto* copyBox = reinterpret_cast<CopyBox>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    // GLX may return an address even for a function that the display does not support, so the
    // extension list has to confirm it.
    if (!queryExtensions || !copyBox ||
        !HasWord(queryExtensions(info.info.x11.display, XDefaultScreen(info.info.x11.display)),
                 "GLX_MESA_copy_sub_buffer")) {
        return keeping;
    }
    keeping.way = Way::CopyBoxes;
    keeping.copyBox = copyBox;
    keeping.display = info.info.x11.display;
    keeping.drawable = info.info.x11.window;
    return keeping;
}

void FrameKeeping::Present(SDL_Window* window, const std::vector<PixelBox>* boxes) const {
    // A swap shows the whole window, so the boxes matter only for copying.
    if (way != Way::CopyBoxes) {
        SDL_GL_SwapWindow(window);
        return;
    }
    // Null means the whole window, while an empty list copies nothing. GLX counts x and y from the
    // lower left corner, and the boxes are passed on unchanged.
    if (boxes) {
        for (const PixelBox& box : *boxes) copyBox(display, drawable, box.x, box.y, box.width, box.height);
        return;
    }
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    copyBox(display, drawable, 0, 0, width, height);
}
