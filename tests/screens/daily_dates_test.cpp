/*
 * Checks how DailyDates writes a day and a month in the player's language, and how
 * CustomPhotoFiles forms and removes photo paths. The formatters take the language from the shared
 * SavedGameData instance and not as an argument, so it is set there before each pair of calls.
 */
#include "screens/daily/daily_dates.h"

#include <gmock/gmock.h>

#include "core/saved_game_data.h"
#include "platform/files.h"
#include "screens/create/custom_photo_files.h"
#include "support/log_capture.h"
#include "support/platform_fixture.h"

using ::testing::HasSubstr;

namespace {

class DailyDatesTest : public PlatformTest {};

TEST_F(DailyDatesTest, WritesADayAndAMonthAsEachLanguageDoes) {
    const Date day = std::chrono::year(2024) / 3 / 7;
    const std::map<Language, std::pair<std::string, std::string>> expected{
        {Language::English, {"3/7/2024", "Mar 2024"}},
        {Language::German, {"7.3.2024", "März 2024"}},
        {Language::ChineseSimplified, {"2024/3/7", "2024年3月"}},
        {Language::Japanese, {"2024/3/7", "2024年3月"}},
        {Language::Korean, {"2024. 3. 7.", "2024년 3월"}},
        {Language::Russian, {"07.03.2024", "март 2024 г."}},
        {Language::Turkish, {"07.03.2024", "Mar 2024"}},
    };
    for (const auto& [language, texts] : expected) {
        SavedGameData::Instance->language = language;
        EXPECT_EQ(DailyDates::FormatShortDate(day), texts.first) << LanguageName(language);
        EXPECT_EQ(DailyDates::FormatYearMonth(day), texts.second) << LanguageName(language);
    }
    // The table above pins exact texts for a few languages; this loop asks of each entry in
    // LANGUAGES at least that the year appears.
    for (const LanguageInfo& info : LANGUAGES) {
        SavedGameData::Instance->language = info.language;
        EXPECT_THAT(DailyDates::FormatShortDate(day), HasSubstr("2024")) << info.name;
        EXPECT_THAT(DailyDates::FormatYearMonth(day), HasSubstr("2024")) << info.name;
    }
}

TEST_F(DailyDatesTest, CustomPhotosLieInTheirFolderAndAFailedDeleteIsOnlyLogged) {
    EXPECT_EQ(CustomPhotoFiles::GetCustomPhotoPath("custom", "1700000000-42").filename(), "custom-1700000000-42.jpg");
    EXPECT_EQ(CustomPhotoFiles::GetCustomPhotoPath("custom", "1").parent_path().filename(), "custom-photos");
    // The path function throws for an id that leads out of the folder, while RemoveCustomPhoto
    // below turns the same kind of failure into a log entry.
    EXPECT_THROW(CustomPhotoFiles::GetCustomPhotoPath("custom", "../../../x"), FileError);
    const LogCapture log(Log::Level::Error);
    CustomPhotoFiles::RemoveCustomPhoto("custom", "missing");  // Nothing to delete is no failure.
    CustomPhotoFiles::RemoveCustomPhoto("../..", "x");
    // The text comes from the second removal, which had to return normally for the test to get
    // here.
    EXPECT_THAT(log.Text(), HasSubstr("does not stay inside"));
}

}  // namespace
