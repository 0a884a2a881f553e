// The daily puzzles by touch: today's picture glimpsed once a day on the map, and a day of an earlier month played,
// left, continued after a restart and solved.

#include "content/config_daily.h"
#include "core/global_store.h"
#include "core/saved_game_data.h"
#include "engine/widgets/image.h"
#include "menu_journey.h"
#include "platform/prefs_store.h"
#include "screens/daily/ui_daily_item.h"
#include "screens/daily/ui_daily_today.h"
#include "screens/world/ui_world.h"

namespace {

class DailyJourney : public MenuJourney {
protected:
    static SceneNode* TodayPanel() { return Scenes::Everything().Find("daily-today/panel"); }
    static bool TodayShows() { return TodayPanel() && TodayPanel()->ActiveInHierarchy(); }
    static std::string Marked() { return PrefsStore::GetString(UIDailyToday::LAST_SHOW_TODAY_PHOTO); }
};

TEST_F(DailyJourney, TodaysPictureShowsOnceADayAndAFailedTryWaitsForTheNextRun) {
    // The back end goes away before the map's once-a-run checks: nothing shows, and the day stays unmarked.
    server->Stop();
    EXPECT_FALSE(StepUntil(TodayShows, 300));
    EXPECT_EQ(Marked(), "");

    server->Restart();
    OpenWorld();
    ASSERT_TRUE(StepUntil(TodayShows));
    const std::string today = UIDailyToday::DayMark(ConfigDaily::todayDate());
    EXPECT_EQ(Marked(), today);
    EXPECT_TRUE(Scenes::Everything().Find("daily-today/panel/card/picture")->Get<Image>()->GetSprite());
    // It has no buttons: it grows in, stays and goes by itself, leaving the map to the finger.
    EXPECT_FALSE(StepUntil([] { return !TodayShows(); }, 200));
    EXPECT_TRUE(StepUntil([] { return !TodayShows(); }, 100));

    // Asked again on the same day, in this run or the next, it stays away.
    Scenes::FindAll<UIDailyToday>().front()->ShowTodayPhoto();
    EXPECT_FALSE(StepUntil(TodayShows, 120));
    OpenWorld();
    EXPECT_FALSE(StepUntil(TodayShows, 300));
    // A new day of the server's calendar shows it again.
    PrefsStore::SetString(UIDailyToday::LAST_SHOW_TODAY_PHOTO, "2000-01-01");
    Scenes::FindAll<UIDailyToday>().front()->ShowTodayPhoto();
    EXPECT_TRUE(StepUntil(TodayShows));
}

TEST_F(DailyJourney, ADayOfAnEarlierMonthIsPlayedLeftContinuedAndSolved) {
    Tap("daily");
    WaitForScene("Daily");
    const std::vector<Date>& months = ConfigDaily::monthList();
    ASSERT_GE(months.size(), 2u);
    Tap("month");
    driver->Step(30);
    // The picker lists the newest month first: the second entry is last month.
    std::vector<SceneNode*> entries = Scenes::Everything().Find("daily/picker/card/months")->Children();
    ASSERT_EQ(entries.size(), months.size());
    driver->Tap(entries[1]->WorldBounds().Center());
    ASSERT_TRUE(StepUntil([] { return Scenes::FindAll<UIDailyItem>().size() > 3; }));
    driver->Step(30);
    EXPECT_EQ(GlobalStore::Instance->dateMonth, months[1]);
    UIDailyItem& day = *Scenes::FindAll<UIDailyItem>()[2];
    const ConfigDailyPtr record = day.configDaily;
    driver->Tap(day.Node().WorldBounds().Center());
    WaitForScene("LevelSelect");
    Tap("play");
    WaitForScene("Game");
    ASSERT_TRUE(StepUntil([this] { return Game().Model().Count() > 0; }));
    EXPECT_EQ(GlobalStore::Instance->PackType, GlobalStore::PT_DAILY);
    const int count = Game().Model().Count();
    for (int i = 0; i < 5; ++i) ASSERT_GE(PlaceNextPiece(), 0);
    driver->QueueEvent(PlatformEvent::Type::Pause);
    driver->Step();

    // The next run's map offers the board, and Continue brings it back where it was.
    OpenWorld();
    ASSERT_TRUE(StepUntil([] { return Scenes::FindActive("continue") != nullptr; }));
    Tap("continue");
    WaitForScene("Game");
    ASSERT_EQ(Scenes::CurrentName(), "Game");
    ASSERT_TRUE(StepUntil([this] { return Game().Model().Count() > 0; }));
    EXPECT_EQ(GlobalStore::Instance->PackType, GlobalStore::PT_DAILY);
    ASSERT_TRUE(GlobalStore::Instance->configDaily);
    EXPECT_EQ(GlobalStore::Instance->configDaily->photo, record->photo);
    EXPECT_EQ(Game().Model().Count(), count);
    EXPECT_EQ(Game().Model().LockedCount(), 5);
    SolveBoard();
    EXPECT_TRUE(Game().PhotoDone());
}

TEST_F(DailyJourney, AMonthWhoseTableDoesNotComeShowsTheRetryOverTheGridAndATapTriesAgain) {
    Tap("daily");
    WaitForScene("Daily");
    Tap("month");
    driver->Step(30);
    const std::vector<SceneNode*> entries = Scenes::Everything().Find("daily/picker/card/months")->Children();
    ASSERT_GE(entries.size(), 2u);
    const SceneNode& grid = *Scenes::Everything().Find("daily/grid/viewport/list");
    server->Stop();
    driver->Tap(entries[1]->WorldBounds().Center());
    driver->Step(5);
    SceneNode& mark = *Scenes::Everything().Find("daily/loading");
    ASSERT_TRUE(mark.ActiveSelf());
    EXPECT_TRUE(mark.Find("panel/retry")->ActiveSelf());
    EXPECT_EQ(grid.ChildCount(), 0);
    // It lies over the grid alone: the way back and the month button stay in reach.
    EXPECT_TRUE(driver->CentreOf("back"));
    EXPECT_TRUE(driver->CentreOf("month"));

    // A tap tries again at once, well before the mark would by itself.
    server->Restart();
    ASSERT_TRUE(driver->CentreOf("loading"));
    driver->Tap(*driver->CentreOf("loading"));
    EXPECT_TRUE(StepUntil([&] { return grid.ChildCount() > 0; }, 20));
    EXPECT_FALSE(mark.ActiveSelf());
    // A retry that was waiting still comes, and the grid keeps one cell a day.
    const int cells = grid.ChildCount();
    driver->Step(90);
    EXPECT_EQ(grid.ChildCount(), cells);
}

}  // namespace
