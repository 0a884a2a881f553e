#include "support/held_libraries.h"

#include "platform/window.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#include <sanitizer/lsan_interface.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

/// Whether a thread of this process is on its way out: joined, and yet still tearing down in the kernel, which the
/// thread's flags in its stat line say (PF_EXITING).
bool AThreadIsLeaving() {
    constexpr unsigned long EXITING = 0x4;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream file(task.path() / "stat");
        std::string line;
        if (!std::getline(file, line)) continue;  // Gone meanwhile.
        std::istringstream fields(line.substr(line.rfind(')') + 1));
        std::string skip;
        unsigned long flags = 0;
        for (int field = 3; field < 9; ++field) fields >> skip;  // state, ppid, pgrp, session, tty, tpgid
        if (fields >> flags && (flags & EXITING) != 0) return true;
    }
    return false;
}

}  // namespace

// SDL is built without frame pointers, so a trace that starts in it ends there and cannot show who asked; it keeps
// one small block of its own to the end.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libSDL2\n";
}

// The sanitizer's record of the blocks of thread-local storage that loaded libraries ask for, which it keeps by
// watching `__tls_get_addr`, misreads this system's C library now and then: the main thread's record then names a
// block at a small number such as 0x26dc, and the leak check's tracer crashes reading it ("Tracer caught signal 11",
// "DTLS 18 at 0x26dc-..." with `LSAN_OPTIONS=verbosity=1`), in about one run in three of five boards at once. Without
// that record the check still scans every thread's stack and static thread-local storage.
extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "intercept_tls_get_addr=0";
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

void CheckLeaksOnceThreadsHaveLeft() {
#if defined(__SANITIZE_ADDRESS__)
    // The check stops every thread of the process with a tracer that attaches to each one. A thread that is still
    // tearing down when it is attached to crashes the tracer ("Tracer caught signal 11"), and the run fails with no
    // leak at all; the graphics driver ends a dozen such threads when the last window closes, and on a busy machine
    // they may take a while. At exit, handlers of the libraries end more. So the check runs here, after the last test
    // and before exit, once the threads have gone; a thread that never goes is checked as it lies.
    const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (AThreadIsLeaving() && std::chrono::steady_clock::now() < patience) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    __lsan_do_leak_check();
#endif
}
