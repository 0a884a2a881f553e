/*
 * Drives the Daily scene from its loaded tables to a tapped day. The fixture fills the calendar,
 * the month table, the save data and the texts first, because the scene builds its cells from them
 * once it loads. The test then reads the cells, taps one and checks what GlobalStore holds for the
 * next screen.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/config_daily.h"
#include "core/global_store.h"
#include "core/i18n.h"
#include "core/saved_game_data.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "platform/json.h"
#include "screens/daily/ui_daily_item.h"
#include "ui/ui_fixture.h"

namespace {

using std::chrono::year;

/// The daily screen on a calendar of three months whose current month is in memory already.
class DailyScreenTest : public UiTest {
protected:
    DailyScreenTest() {
        // Today is 2 May 2024, so the table's row for 3 May lies in the future.
        ConfigDaily::LoadConfig(JsonValue::Object({{"start", "2024-03-01"}, {"today", "2024-05-02"}}));
        ConfigDaily::Load(year(2024) / 5 / 1,
                          "$date\tphoto\tsize\tthumbnail\tthumbnail_size\n"
                          "2024-05-01\tp1.jpg\t100\tt1.jpg\t10\n"
                          "2024-05-02\tp2.jpg\t100\tt2.jpg\t10\n"
                          "2024-05-02\tp3.jpg\t100\tt3.jpg\t10\n"
                          "2024-05-03\tp4.jpg\t100\tt4.jpg\t10\n");
        SavedGameData::Instance->Load();
        I18N::Load();
        Build(
            "- {name: global-store, GlobalStore: {}}\n- {name: i18n, I18N: {}}\n- {name: downloads, DownloadManager: "
            "{}}");
        Step();
        Scenes::Load("Daily");
        Step(2);
    }

    static std::vector<UIDailyItem*> Days() {
        std::vector<UIDailyItem*> days;
        for (UIDailyItem* day : Scenes::FindAll<UIDailyItem>()) days.push_back(day);
        return days;
    }
};

TEST_F(DailyScreenTest, TodaysMonthShowsItsDaysUpToTodayNewestFirstAndADayOpensItsOwnPage) {
    const std::vector<UIDailyItem*> days = Days();
    ASSERT_EQ(days.size(), 3u) << "the day after today gets no cell";
    // The two pictures of 2 May come in reverse table order: p3, p2, then p1 of the day before.
    EXPECT_EQ(days[0]->configDaily->photo, "p3.jpg");
    EXPECT_EQ(days[1]->configDaily->photo, "p2.jpg");
    EXPECT_EQ(days[0]->date->GetText(), days[1]->date->GetText());
    // The index counts the shown cells from the newest, not the table's rows: p1 is the first row
    // but has index 2.
    EXPECT_EQ(days[2]->photoIdx, 2);
    // March to May are three months of 114 each, plus a fixed 126.
    EXPECT_EQ(Scenes::FindActive("daily")->Find("picker")->Size().y, 114 * 3 + 126);

    Tap(days[1]->Node().WorldBounds().Center());
    Step(2);
    GlobalStore& store = *GlobalStore::Instance;
    EXPECT_EQ(store.PackType, GlobalStore::PT_DAILY);
    EXPECT_EQ(store.targetPhotoIdx, 1);
    EXPECT_EQ(store.configDaily->photo, "p2.jpg");
    EXPECT_EQ(store.dateMonth, year(2024) / 5 / 1);
    EXPECT_EQ(store.PopScene(), NavigationKey::DAILY);
}

}  // namespace
