/*
 * Turns a JSON file into a `Settings`, starting from the defaults and overwriting the fields that
 * the file names. `Load` passes each member to `Apply`, which finds the field in a table, and then
 * lets `Check` reject values outside the permitted words. Errors met on the way are rethrown with
 * the file's name in front.
 */
#include "platform/settings.h"

#include <algorithm>

#include "platform/detail/environment.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/unicode.h"

namespace {

// Ties each name in the file to its field. A new setting needs a row here, or `Apply` warns about
// it and leaves the default.
constexpr std::pair<std::string_view, std::string Settings::*> FIELDS[] = {
    {"ApiAuthToken", &Settings::ApiAuthToken},
    {"RankBoardAuthToken", &Settings::RankBoardAuthToken},
    {"AdsAppKey", &Settings::AdsAppKey},
    {"SERVER_CLIENT_ID", &Settings::SERVER_CLIENT_ID},
    {"VersionBootstrapURL", &Settings::VersionBootstrapURL},
    {"DefaultBlockAPI", &Settings::DefaultBlockAPI},
    {"SocialPageURL", &Settings::SocialPageURL},
    {"StorePageURL", &Settings::StorePageURL},
    {"SupportMailAddress", &Settings::SupportMailAddress},
    {"PluginPackage", &Settings::PluginPackage},
    {"AdsFill", &Settings::AdsFill},
    {"LogLevel", &Settings::LogLevel},
};

void Apply(const std::string& name, const JsonValue& value, Settings& settings) {
    for (const auto& [fieldName, field] : FIELDS) {
        if (fieldName != name) continue;
        if (!value.IsString()) throw std::runtime_error(fmt::format("\"{}\" must be a text", name));
        settings.*field = value.AsString();
        return;
    }
    // Logs the name alone, since the value of a misspelt token would still be a secret.
    Log::Warning("There is no setting \"{}\"; it is ignored.", name);
}

void Check(const Settings& settings) {
    // Compared exactly, so "All" is refused, whereas the log level below may be in any case.
    if (settings.AdsFill != "rewarded" && settings.AdsFill != "all" && settings.AdsFill != "none") {
        throw std::runtime_error("\"AdsFill\" must be rewarded, all or none");
    }
    // Called only for the exception it throws on an unknown name; the level itself is not needed
    // yet.
    settings.LowestLogLevel();
}

}  // namespace

Log::Level Settings::LowestLogLevel() const {
    constexpr std::string_view NAMES[] = {"debug", "info", "warning", "error"};
    const auto name = std::ranges::find(NAMES, Unicode::ToLower(LogLevel));
    if (name == std::end(NAMES)) throw std::runtime_error("\"LogLevel\" must be debug, info, warning or error");
    // The position in `NAMES` becomes the enumerator, so "warning" gives the value 2. The names
    // must keep the order of `Log::Level`.
    return static_cast<Log::Level>(name - NAMES);
}

const Settings& Settings::Current() {
    return Environment::Get().settings;
}

Settings Settings::Load(const std::filesystem::path& file) {
    // Read outside the `try`, so that a file that cannot be read reports its own error and is not
    // called broken.
    const std::string text = Files::Read(file);
    try {
        Settings settings;
        const JsonValue json = JsonValue::Parse(text);
        for (const auto& [name, value] : json.Members()) Apply(name, value, settings);
        Check(settings);
        return settings;
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("The settings file {} is broken: {}", file.string(), error.what()));
    }
}
