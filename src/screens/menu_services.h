#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/per_run.h"

/// What the menus ask of the long-lived services that start with the title screen: the game-server client, the
/// own event log, the sign-in bridge, the ads and the download cache. Each service sets its entries when it wakes;
/// while one is unset, a request gets no reply, a sign-in no token, an ad does not complete, and an event or a
/// cache cleaning does nothing.
struct MenuServices {
    using Fields = std::vector<std::pair<std::string, std::string>>;
    /// Gets the reply text, or nothing after a failed transfer; a negative result is an error code that the client
    /// shows and offers to send again.
    using Reply = std::function<int(const std::optional<std::string>& reply)>;

    /// With the spinner; failed transfers are offered again.
    static PerRun<std::function<void(const std::string& path, Fields fields, Reply reply)>> request;
    /// Without a second try: the connectivity test before an ad.
    static PerRun<std::function<void(const std::string& path, Fields fields, Reply reply)>> requestNotRetry;
    static PerRun<std::function<void(bool shown)>> spinner;
    static PerRun<std::function<void(std::string_view name, const Fields& parameters)>> logEvent;
    /// Gets the ID token, or nothing when the sign-in failed; on the main thread.
    static PerRun<std::function<void(std::function<void(const std::optional<std::string>&)>)>> signIn;
    /// Gets whether the ad was watched to its end; on the main thread.
    static PerRun<std::function<void(std::function<void(bool complete)>)>> showRewardAd;
    /// Deletes the cached pictures and the downloaded packs; false when that failed.
    static PerRun<std::function<bool()>> cleanImageCache;

    static void Request(const std::string& path, Fields fields, Reply reply);
    static void RequestNotRetry(const std::string& path, Fields fields, Reply reply);
    static void Spinner(bool shown);
    static void LogEvent(std::string_view name, const Fields& parameters = {});
    static void SignIn(std::function<void(const std::optional<std::string>&)> answer);
    static void ShowRewardAd(std::function<void(bool complete)> answer);
    static bool CleanImageCache();

    /// The connectivity test that comes before every rewarded ad: `then` gets whether the server answered.
    static void Ping(std::function<void(bool answered)> then);
};
