/*
 * Answers questions about the device from the shared `Environment`, and carries out small requests
 * such as opening an address. An unattended run gets fixed system names, and it records opened
 * addresses and vibrations there instead of acting on them.
 */
#include "platform/device.h"

#include <SDL_video.h>
#include <sys/utsname.h>

#include <algorithm>

#include "platform/detail/environment.h"
#include "platform/detail/programs.h"

namespace Device {
namespace {

// The game's screen is no real one, so it has the density of a usual phone, scaled as the canvas is.
constexpr PixelSize PHONE_SCREEN{1080, 1920};
constexpr float PHONE_DPI = 480;

utsname System() {
    if (Environment::Get().unattended) return {.sysname = "Linux", .nodename = "unattended", .machine = "desktop"};
    utsname system{};
    uname(&system);
    return system;
}

}  // namespace

PixelSize ScreenSize() {
    return Environment::Get().screen;
}

Area SafeArea() {
    return Environment::Get().safeArea;
}

float Dpi() {
    const PixelSize screen = ScreenSize();
    // The smaller of the two ratios counts, so an odd shape never raises the density: 540x960
    // gives 240 either way, while 720x1920 gives 320 by width and 480 by height, hence 320.
    return std::min(PHONE_DPI * screen.width / PHONE_SCREEN.width, PHONE_DPI * screen.height / PHONE_SCREEN.height);
}

int NavigationBarHeight() {
    return Environment::Get().navigationBarHeight;
}

int MemoryMegabytes() {
    return Environment::Get().memoryMegabytes;
}

std::string SystemLanguage() {
    return Environment::Get().language;
}

std::string Model() {
    const utsname system = System();
    return fmt::format("{} {}", system.sysname, system.machine);
}

std::string Name() {
    return System().nodename;
}

bool IsOnline() {
    return Environment::Get().online;
}

std::string VersionName() {
    return fmt::format("{}.{}.{}", VERSION_MAJOR, VERSION_MINOR, VERSION_PATCH);
}

int VersionCode() {
    // Version 1.2.3 becomes 10203. Minor and patch must stay below 100, or the order breaks:
    // 1.0.100 would equal 1.1.0.
    return VERSION_MAJOR * 10000 + VERSION_MINOR * 100 + VERSION_PATCH;
}

int TargetFrameRate() {
    return Environment::Get().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    // Zero and negative rates become 1, so readers of the rate can divide by it.
    Environment::Get().targetFrameRate = std::max(framesPerSecond, 1);
}

void SetKeepAwake(bool keepAwake) {
    keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

bool OpenUrl(std::string_view url) {
    // The opener would just as well run a local file, or take the text for an option.
    constexpr std::string_view SCHEMES[] = {"http://", "https://", "mailto:", "market://"};
    // The comparison is exact, so a scheme in capitals is refused too.
    if (std::ranges::none_of(SCHEMES, [&](std::string_view scheme) { return url.starts_with(scheme); })) {
        Log::Error("Refused to open \"{}\": it is no web, mail or store address.", url);
        return false;
    }
    Environment& environment = Environment::Get();
    // The address travels as one argument of its own, separate from the program's name.
    if (!environment.unattended) return Programs::Get().Launch({"xdg-open", std::string(url)});
    environment.openedUrls.emplace_back(url);
    return true;
}

void Vibrate(int milliseconds) {
    // A desktop has nothing that shakes.
    if (Environment::Get().unattended) Environment::Get().vibrations.push_back(milliseconds);
}

}  // namespace Device
