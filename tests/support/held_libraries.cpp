#include "support/held_libraries.h"

#include "platform/window.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#include <sanitizer/lsan_interface.h>

#include <cstddef>

// SDL is built without frame pointers, so a trace that starts in it ends there and cannot show who asked; it keeps
// one small block of its own to the end.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libSDL2\n";
}
#endif

void HoldLoadedLibraries() {
#if defined(__SANITIZE_ADDRESS__)
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0') {
                dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
#endif
}

void HoldGraphicsDriver() {
    const Window window(PixelSize{16, 16}, PixelSize{16, 16}, Window::Mode::Offscreen);
    HoldLoadedLibraries();
}

bool LeaksFound() {
#if defined(__SANITIZE_ADDRESS__)
    return __lsan_do_recoverable_leak_check() != 0;
#else
    return false;
#endif
}
