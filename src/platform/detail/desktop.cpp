/*
 * Answers questions about the user from environment variables, the password database, SDL and ICU.
 * The folder functions prefer what the XDG settings say and fall back on places below `Home`,
 * which is where the `FileError` for a missing home comes from. `PreferredLocale` yields the kind
 * of string that `LanguageName` takes.
 */
#include "platform/detail/desktop.h"

#include <SDL_locale.h>
#include <pwd.h>
#include <unicode/locid.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "platform/files.h"

namespace Desktop {
namespace {

Files::Path Home() {
    const std::string home = Variable("HOME");
    if (home.empty()) throw FileError("Cannot find the user's folders: HOME is not set.");
    return home;
}

Files::Path BaseDir(const char* variable, const char* belowHome) {
    const Files::Path folder = Variable(variable);
    // An unset, empty or relative variable falls back; `Home` is called only then, so an absolute
    // setting works without HOME.
    return folder.is_absolute() ? folder : Home() / belowHome;
}

}  // namespace

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string UserName() {
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_name : std::to_string(getuid());
}

Files::Path DataHome() {
    return BaseDir("XDG_DATA_HOME", ".local/share");
}

Files::Path PicturesDir() {
    constexpr std::string_view KEY = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view HOME = "$HOME";
    std::istringstream lines(
        Files::ReadIfExists(BaseDir("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs").value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(KEY)) continue;
        // From `XDG_PICTURES_DIR="$HOME/Photos"` this cuts `$HOME/Photos`, which becomes
        // `/home/me/Photos` when HOME is `/home/me`. Without a closing quote the rest of the line
        // is taken.
        std::string folder = line.substr(KEY.size(), line.find('"', KEY.size()) - KEY.size());
        if (folder.starts_with(HOME)) folder.replace(0, HOME.size(), Home());
        // A relative folder is passed over, and the search goes on with the next line.
        if (folder.starts_with('/')) return folder;
    }
    return Home() / "Pictures";
}

std::string PreferredLocale() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    if (!locales || !locales->language) return {};
    return locales->country ? std::string(locales->language) + '_' + locales->country : locales->language;
}

std::string LanguageName(const std::string& locale) {
    icu::Locale parsed(locale.c_str());
    if (parsed.getLanguage() == std::string_view("zh")) {
        if (!*parsed.getScript() && !*parsed.getCountry()) return "Chinese";
        UErrorCode status = U_ZERO_ERROR;
        // Fills in the script that a country implies: `zh_TW` gets Hant, `zh_CN` gets Hans. If
        // that fails the script is not Hant, and the answer is simplified.
        parsed.addLikelySubtags(status);
        return parsed.getScript() == std::string_view("Hant") ? "ChineseTraditional" : "ChineseSimplified";
    }
    // Also catches the empty string that `PreferredLocale` returns when there is no locale.
    if (!*parsed.getISO3Language()) return "Unknown";
    icu::UnicodeString name;
    std::string text;
    return parsed.getDisplayLanguage(icu::Locale::getEnglish(), name).toUTF8String(text);
}

}  // namespace Desktop
