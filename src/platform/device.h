#pragma once

#include <string>
#include <string_view>

#include "platform/window.h"

/// Facts about the device, and the small things that it does on request. An unattended run has the same facts on every
/// machine, until `StandIns` changes them. Main thread only.
namespace Device {

/// In screen pixels, origin bottom left.
struct Area {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    bool operator==(const Area&) const = default;
};

PixelSize ScreenSize();

/// The part of the screen that no notch or rounded corner covers.
Area SafeArea();

/// Screen pixels per inch.
float Dpi();

/// In screen pixels.
int NavigationBarHeight();

int MemoryMegabytes();

/// The system's language by its English name: "German", "ChineseSimplified", "ChineseTraditional", or "Unknown".
std::string SystemLanguage();

std::string Model();
std::string Name();

/// Whether there is a network to try.
bool IsOnline();

/// The app's version: "1.2.3", and a number that grows with every release.
std::string VersionName();
int VersionCode();

/// Frames per second that the main loop aims at.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Keeps the screen from going to sleep.
void SetKeepAwake(bool keepAwake);

/// Hands an http, https, mailto or market address to the system. False for any other, or when nothing opens it.
bool OpenUrl(std::string_view url);

void Vibrate(int milliseconds);

}  // namespace Device
