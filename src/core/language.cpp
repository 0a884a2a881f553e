/*
 * Turns language names into values and lists them, both from the LANGUAGES table.
 */
#include "core/language.h"

#include <algorithm>
#include <cctype>

std::optional<Language> ParseLanguage(std::string_view name) {
    const auto sameLetters = [name](const LanguageInfo& info) {
        // Lengths must match too, so "Chinese" does not find "ChineseSimplified".
        return std::ranges::equal(info.name, name, [](char a, char b) {
            // The casts matter: tolower is undefined for negative char values.
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    };
    const auto found = std::ranges::find_if(LANGUAGES, sameLetters);
    if (found == LANGUAGES.end()) return std::nullopt;
    return found->language;
}

// The unnamed parameter serves only to select the overload.
std::vector<std::string_view> EnumNames(Language) {
    std::vector<std::string_view> names;
    names.reserve(std::size(LANGUAGES));
    for (const LanguageInfo& info : LANGUAGES) names.push_back(info.name);
    return names;
}
