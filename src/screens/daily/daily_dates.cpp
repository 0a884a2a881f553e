/*
 * Writes dates by mapping the saved language to a culture name and handing that to the platform's
 * formatter. The language is read at each call, so a change shows in the next date written, while
 * text already on screen stays until it is set again.
 */
#include "screens/daily/daily_dates.h"

#include "core/saved_game_data.h"
#include "platform/dates.h"

const std::map<Language, std::string_view> DailyDates::CULTURE_INFO{
    {Language::English, "en-US"}, {Language::ChineseSimplified, "zh-CN"}, {Language::ChineseTraditional, "zh-TW"},
    {Language::Spanish, "es-ES"}, {Language::Russian, "ru-RU"},           {Language::German, "de-DE"},
    {Language::French, "fr-FR"},  {Language::Turkish, "tr-TR"},           {Language::Korean, "ko-KR"},
    {Language::Italian, "it-IT"}, {Language::Japanese, "ja-JP"},          {Language::Portuguese, "pt-PT"},
};

namespace {

std::string_view PlayersCulture() {
    const auto found = DailyDates::CULTURE_INFO.find(SavedGameData::Instance->language);
    // A language without an entry in the map falls back to en-US instead of failing.
    return found == DailyDates::CULTURE_INFO.end() ? "en-US" : found->second;
}

}  // namespace

std::string DailyDates::FormatShortDate(Date date) {
    return Dates::FormatShort(date, PlayersCulture());
}

std::string DailyDates::FormatYearMonth(Date date) {
    return Dates::FormatYearMonth(date, PlayersCulture());
}
