/*
 * Passes each menu call on to a callable held in a per-run slot, testing first that a service has
 * filled it. Where a caller waits for an answer, an empty slot makes RequestNotRetry, SignIn and
 * ShowRewardAd run the callback at once with a failure value, so the caller's flow still ends.
 * Request differs: with its slot empty it drops the reply without running it.
 */
#include "screens/menu_services.h"

PerRun<std::function<void(const std::string&, MenuServices::Fields, MenuServices::Reply)>> MenuServices::request;
PerRun<std::function<void(const std::string&, MenuServices::Fields, MenuServices::Reply)>>
    MenuServices::requestNotRetry;
PerRun<std::function<void(bool)>> MenuServices::spinner;
PerRun<std::function<void(std::string_view, const MenuServices::Fields&)>> MenuServices::logEvent;
PerRun<std::function<void(std::function<void(const std::optional<std::string>&)>)>> MenuServices::signIn;
PerRun<std::function<void(std::function<void(bool)>)>> MenuServices::showRewardAd;
PerRun<std::function<bool()>> MenuServices::cleanImageCache;

void MenuServices::Request(const std::string& path, Fields fields, Reply reply) {
    if (*request) (*request)(path, std::move(fields), std::move(reply));
}

void MenuServices::RequestNotRetry(const std::string& path, Fields fields, Reply reply) {
    if (*requestNotRetry) {
        (*requestNotRetry)(path, std::move(fields), std::move(reply));
    } else {
        // The callback runs before this call returns, and its result code is ignored since no
        // client is there to show it.
        reply(std::nullopt);
    }
}

void MenuServices::Spinner(bool shown) {
    if (*spinner) (*spinner)(shown);
}

void MenuServices::LogEvent(std::string_view name, const Fields& parameters) {
    if (*logEvent) (*logEvent)(name, parameters);
}

void MenuServices::SignIn(std::function<void(const std::optional<std::string>&)> answer) {
    if (*signIn) {
        (*signIn)(std::move(answer));
    } else {
        answer(std::nullopt);
    }
}

void MenuServices::ShowRewardAd(std::function<void(bool)> answer) {
    if (*showRewardAd) {
        (*showRewardAd)(std::move(answer));
    } else {
        answer(false);
    }
}

bool MenuServices::CleanImageCache() {
    return *cleanImageCache && (*cleanImageCache)();
}

void MenuServices::Ping(std::function<void(bool)> then) {
    // Only the presence of a reply counts, so a text that reports an error still means true.
    // Returning 0 keeps the client from treating the answer as an error code.
    RequestNotRetry("v1/misc/ping", {}, [then = std::move(then)](const std::optional<std::string>& reply) {
        then(reply.has_value());
        return 0;
    });
}
