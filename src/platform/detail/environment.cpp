#include "platform/detail/environment.h"

#include <SDL_cpuinfo.h>

#include "platform/detail/desktop.h"
#include "platform/platform.h"

Environment::Environment(const PlatformOptions& options)
    : unattended(options.unattended),
      clockStart(options.clockStart),
      settings(options.settingsFile.empty() ? Settings() : Settings::Load(options.settingsFile)),
      screen(options.screen),
      safeArea{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)} {
    if (unattended) return;
    language = Desktop::LanguageName(Desktop::PreferredLocale());
    memoryMegabytes = SDL_GetSystemRAM();
    // The user's own name, so that signing in finds the same player again after the data folder is gone.
    signInToken = "local-" + Desktop::UserName();
}
