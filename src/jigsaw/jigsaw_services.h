#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/per_run.h"

/// What the jigsaw game asks of the long-lived services that start with the title screen: the game-server client and
/// the own event log. Each service sets its entry when it wakes; while one is unset, the report or event goes nowhere
/// and the game plays on.
struct JigsawServices {
    using Fields = std::vector<std::pair<std::string, std::string>>;

    /// Tells the game server that the player solved the picture; the client retries by itself.
    static PerRun<std::function<void(const std::string& packId, const std::string& photoId)>> markPhotoDone;
    /// The own event log, with its parameters in order.
    static PerRun<std::function<void(std::string_view name, const Fields& fields)>> logEvent;

    static void MarkPhotoDone(const std::string& packId, const std::string& photoId);
    static void LogEvent(std::string_view name, const Fields& fields = {});
};
