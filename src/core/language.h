#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The languages that the game speaks.
enum class Language {
    English,
    ChineseSimplified,
    ChineseTraditional,
    Spanish,
    Russian,
    German,
    French,
    Turkish,
    Korean,
    Italian,
    Japanese,
    Portuguese,
};

struct LanguageInfo {
    Language language;
    std::string_view name;    ///< As the player's choice is stored, and as the system names it.
    std::string_view column;  ///< In the tables that hold a text per language.
};

/// In the order of their values.
inline constexpr std::array<LanguageInfo, 12> LANGUAGES{{
    {Language::English, "English", "english"},
    {Language::ChineseSimplified, "ChineseSimplified", "simplified_chinese"},
    {Language::ChineseTraditional, "ChineseTraditional", "traditional_chinese"},
    {Language::Spanish, "Spanish", "spanish"},
    {Language::Russian, "Russian", "russian"},
    {Language::German, "German", "german"},
    {Language::French, "French", "french"},
    {Language::Turkish, "Turkish", "turkish"},
    {Language::Korean, "Korean", "korean"},
    {Language::Italian, "Italian", "italian"},
    {Language::Japanese, "Japanese", "japanese"},
    {Language::Portuguese, "Portuguese", "portuguese"},
}};

/// One text in several languages.
using Translations = std::map<Language, std::string>;

constexpr std::string_view LanguageName(Language language) {
    return LANGUAGES[static_cast<std::size_t>(language)].name;
}

/// By its name, in any letter case.
std::optional<Language> ParseLanguage(std::string_view name);

std::vector<std::string_view> EnumNames(Language);
