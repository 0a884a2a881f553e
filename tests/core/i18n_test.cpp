/*
 * Checks the shipped translation table cell by cell through TabReader, and the lookup rules of
 * I18N on that table and on a small one. I18N::Load takes a whole table as text, and GetText then
 * searches it by group and key. The column it answers from follows
 * SavedGameData::Instance->language, so a test sets the language before it looks anything up.
 */
#include "core/i18n.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "core/saved_game_data.h"
#include "core/tab_reader.h"
#include "platform/files.h"
#include "support/platform_fixture.h"

namespace {

class I18NTest : public PlatformTest {};

TEST_F(I18NTest, TheShippedTableGivesEveryRowAllTwelveLanguages) {
    const std::string table = Files::Read(std::filesystem::path(PACKAGE_DIR) / "data" / "i18n.txt");
    // GetText answers a missing row with the key itself, which would hide a gap, so the cells are
    // read directly.
    const TabReader reader = TabReader::Load(table);
    // Without rows the loop below would pass and check nothing.
    ASSERT_GT(reader.Count(), 0);
    for (int row = 0; row < reader.Count(); ++row) {
        const std::string key = reader.ReadString(row, "key");
        EXPECT_FALSE(reader.ReadString(row, "group").empty()) << key;
        // The column names come from LANGUAGES, so a language added there needs a filled column in
        // the table.
        for (const LanguageInfo& info : LANGUAGES) EXPECT_FALSE(reader.ReadString(row, info.column).empty()) << key;
    }
    ASSERT_NO_THROW(I18N::Load(table));
    SavedGameData::Instance->language = Language::Japanese;
    EXPECT_EQ(I18N::GetText("create", "DELETE"), "削除");
    EXPECT_EQ(I18N::GetText("create", "Limit to create 50 puzzles\nChoose a puzzle to delete"),
              "作成できるパズルは50個までです\n削除するパズルを選んでください");
}

TEST_F(I18NTest, EveryEnglishCellIsItsKeyButWhereTheSentenceCarriesItsNumber) {
    // The key is the game's own English sentence, shown as it stands; these few carry a number from the server.
    const std::map<std::string, std::string, std::less<>> carriers = {
        {"50 coins for share", "{0} coins for share"},  // The award of one share.
        {"3 times per day", "{0} times per day"},       // The rewarded shares of a day.
    };
    const TabReader reader = TabReader::Load(Files::Read(std::filesystem::path(PACKAGE_DIR) / "data" / "i18n.txt"));
    std::set<std::string, std::less<>> seen;
    for (int row = 0; row < reader.Count(); ++row) {
        const std::string key = reader.ReadString(row, "key");
        const auto carrier = carriers.find(key);
        // An English sentence cannot be changed in its cell alone: the key must change with it, or
        // the pair must be listed in `carriers`.
        EXPECT_EQ(reader.ReadString(row, "english"), carrier == carriers.end() ? key : carrier->second) << key;
        // A set counts a key once even if it stands in several groups, so the sizes can be
        // compared at the end.
        if (carrier != carriers.end()) seen.insert(key);
    }
    EXPECT_EQ(seen.size(), carriers.size()) << "a listed row has left the table";
}

TEST_F(I18NTest, ShowsTheKeyForWhatTheTableLacksAndAnEmptyCellAsItStands) {
    const std::string header =
        "$key\tgroup\tenglish\tsimplified_chinese\ttraditional_chinese\tspanish\trussian\tgerman\tfrench\tturkish\t"
        "korean\titalian\tjapanese\tportuguese\n";
    // The first two rows share group and key and differ in the simplified_chinese and spanish
    // cells. "Gone" has an English text and leaves the other languages empty, which is not the
    // same as having no row.
    I18N::Load(header +
               "OK\tcreate\tOK\t确定\t確定\tA\tОК\tOK\tOK\tTAMAM\t확인\tOK\tOK\tOK\n"
               "OK\tcreate\tOK\t好\t確定\tACEPTAR\tОК\tOK\tOK\tTAMAM\t확인\tOK\tOK\tOK\n"
               "Gone\tmain\tGone\t\t\t\t\t\t\t\t\t\t\t\n");
    SavedGameData::Instance->language = Language::ChineseSimplified;
    EXPECT_EQ(I18N::GetText("create", "OK"), "好");  // The later row wins.
    EXPECT_EQ(I18N::GetText("main", "Gone"), "");
    EXPECT_EQ(I18N::GetText("main", "RETRY"), "RETRY");
    EXPECT_EQ(I18N::GetText("nowhere", "OK"), "OK");

    // This row stops after the english cell. The remaining cells are missing rather than empty,
    // and that makes Load refuse the table.
    EXPECT_THROW(I18N::Load(header + "Short\tmain\tShort\n"), TableError);
}

}  // namespace
