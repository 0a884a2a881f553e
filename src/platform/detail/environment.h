/*
 * Holds the facts that a run sees of its device, with defaults that the constructor overwrites
 * from the desktop. An unattended run returns before that step, so its language, memory size and
 * sign-in token are the ones written here, whatever the machine.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/detail/service.h"
#include "platform/device.h"
#include "platform/phone/stand_ins.h"
#include "platform/settings.h"

/// The surroundings of one run: its settings, the device's facts, and what the stand-ins answer and were asked.
struct Environment : SoleService<Environment> {
    explicit Environment(const PlatformOptions& options);

    const bool unattended;
    const std::optional<std::int64_t> clockStart;
    const Settings settings;
    const PixelSize screen;

    // Must stay declared after `screen`: members are initialised in order of declaration, and the
    // constructor computes this one from it.
    Device::Area safeArea;
    std::string language = "English";
    int memoryMegabytes = 8192;
    int navigationBarHeight = 0;
    int targetFrameRate = 60;
    bool online = true;

    std::optional<std::string> photo;
    std::optional<std::string> signInToken = "local-player";
    StandIns::AdOutcome adOutcome = StandIns::AdOutcome::Complete;
    StandIns::ShareOutcome shareOutcome = StandIns::ShareOutcome::Shared;

    std::vector<std::string> openedUrls;
    std::vector<int> vibrations;
    std::vector<std::string> shownAds;
};
