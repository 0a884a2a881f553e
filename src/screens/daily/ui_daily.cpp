/*
 * Runs the daily screen: Start builds the month picker and switches on the current month, whose
 * toggle listener leads to onDateChange. That fills the grid at once when the month's table is at
 * hand, or else asks the loading mark to fetch it and fills the grid from onMonthTable. The chosen
 * month lives in GlobalStore and filledMonth holds the month that the grid shows; comparing the
 * two with an arriving table tells whether it is still wanted. The scene's templates are copied
 * for each month and each day.
 */
#include "screens/daily/ui_daily.h"

#include "content/loading_mark.h"
#include "core/global_store.h"
#include "engine/text/text.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "platform/log.h"
#include "screens/daily/daily_calendar.h"
#include "screens/daily/daily_dates.h"
#include "screens/daily/ui_daily_item.h"
#include "screens/grid_cells.h"
#include "screens/road/change_scene.h"
#include "services/analytics_service.h"
#include "ui/back_swipe_ops.h"
#include "ui/utils.h"

void UIDaily::Describe(Schema<UIDaily>& schema) {
    schema.Field("templateItem", &UIDaily::templateItem);
    schema.Field("photoContent", &UIDaily::photoContent);
    schema.Field("scroller", &UIDaily::scroller);
    schema.Field("dlgMonthSelect", &UIDaily::dlgMonthSelect);
    schema.Field("monthListContent", &UIDaily::monthListContent);
    schema.Field("templateMonthItem", &UIDaily::templateMonthItem);
    schema.Field("loadingMark", &UIDaily::loadingMark);
    schema.Field("monthLabel", &UIDaily::monthLabel);
    schema.Field("emptyState", &UIDaily::emptyState);
    schema.Field("textCoin", &UIDaily::textCoin);
    schema.Handler("OnClickBack", &UIDaily::OnClickBack);
    schema.Handler("OnClickMonthSelect", &UIDaily::OnClickMonthSelect);
    schema.Handler("OnClickCoinStore", &UIDaily::OnClickCoinStore);
}

void UIDaily::Start() {
    BackSwipeOps::Ensure(Node(), this, [this] { OnClickBack(); });
    AnalyticsService::LogEvent("enter_daily");
    if (GlobalStore::Instance) {
        GlobalStore::Instance->AddCoinListener(*textCoin);
        GlobalStore::Instance->CoinAwardFlyTarget = textCoin->Node().Parent();
    }
    loadingMark->Node().SetActive(false);
    dlgMonthSelect->SetActive(false);
    emptyState->SetActive(true);
    // The removal is immediate because ChildCount sizes the picker further down, and entries that
    // lingered until the end of the frame would be counted too.
    for (SceneNode* entry : monthListContent->Children()) entry->DestroyImmediate();
    const std::vector<Date>& months = ConfigDaily::monthList();
    const Date today = ConfigDaily::todayDate();
    // Stays null when the calendar has no month for today; then no month is switched on and the
    // empty state remains until the player picks one.
    UIDailyMonthItem* current = nullptr;
    for (const Date month : months) {
        UIDailyMonthItem& entry = Instantiate(*templateMonthItem, &*monthListContent);
        entry.Node().SetActive(true);
        entry.label->SetText(DailyDates::FormatYearMonth(month));
        // The splitter separates an entry from the next one, so the last month has none.
        entry.splitter->SetActive(month != months.back());
        // The listener makes the toggles act as a radio group. It captures the month by value and
        // the toggle as a Ref, since it runs long after this loop has ended.
        entry.toggle->onValueChanged.Add(this, [this, month, chosen = Ref<Toggle>(entry.toggle)](bool on) {
            if (!on) return;
            for (SceneNode* other : monthListContent->Children()) {
                auto* item = other->Get<UIDailyMonthItem>();
                // The others go off without notifying, so one choice does not run the listeners of
                // the whole list.
                if (item && item->toggle != chosen) item->toggle->SetIsOnWithoutNotify(false);
            }
            onDateChange(month);
            dlgMonthSelect->SetActive(false);
        });
        if (month.year() == today.year() && month.month() == today.month()) current = &entry;
    }
    const Vec2 picker = dlgMonthSelect->Size();
    dlgMonthSelect->SetSize({picker.x, DailyCalendar::PickerHeight(monthListContent->ChildCount())});
    // This notifies the listener added above, so the opening month takes the same path as a tap.
    // It comes after the loop so that the listener finds every entry in place.
    if (current) current->toggle->SetIsOn(true);
    Utils::BindAllButtonClickSound(Node());
    Utils::CheckAllFontOutlineSize(Node());
}

// Switches the screen to a month. The old cells go first and filledMonth is cleared, so that even
// the month shown before is accepted again; dateMonth must be set before the grid is filled,
// because onRefreshThumbnail copies it into filledMonth.
void UIDaily::onDateChange(Date month) {
    for (SceneNode* cell : photoContent->Children()) cell->DestroyImmediate();
    filledMonth.reset();
    GlobalStore::Instance->dateMonth = month;
    monthLabel->SetText(DailyDates::FormatYearMonth(month));
    if (const std::vector<ConfigDailyPtr>* records = ConfigDaily::GetConfigs(month)) {
        loadingMark->Node().SetActive(false);
        onRefreshThumbnail(*records);
    } else {
        // Nothing is said of the month's days until its table has come.
        emptyState->SetActive(false);
        loadingMark->OnStartLoading(
            "config", DailyCalendar::MonthTablePath(month), 0,
            Bind(this, [this, month](DownloadManager::EventType, const DownloadManager::Result& result) {
                return onMonthTable(month, result);
            }));
    }
}

// The result tells the loading mark whether it is finished: true ends the request, false leads to
// another try. If March is requested and February chosen before it arrives, March's table finds
// dateMonth at February and leaves the grid alone.
bool UIDaily::onMonthTable(Date month, const DownloadManager::Result& result) {
    // Another month has been chosen since, or this one is shown already: nothing is left to do.
    if (GlobalStore::Instance->dateMonth != month || filledMonth == month) return true;
    try {
        const auto* table = std::get_if<DownloadManager::EventResultConfig>(&result);
        // Thrown so that a result of the wrong kind shares the handler below with a table that
        // cannot be parsed.
        if (!table) throw std::runtime_error("the download is no table");
        // Parsing comes before OnLoadingDone, so a table that throws leaves the mark in charge of
        // the retry.
        const std::vector<ConfigDailyPtr>& records = ConfigDaily::Load(month, table->data);
        loadingMark->OnLoadingDone();
        onRefreshThumbnail(records);
        return true;
    } catch (const std::exception& error) {
        // The mark says so, and tries again.
        Log::Error("the daily table {} cannot be read: {}", DailyCalendar::MonthTablePath(month), error.what());
        AnalyticsService::LogException(error);
        return false;
    }
}

// Builds the grid for the month in dateMonth. It only adds cells, so the caller must have emptied
// the grid, as onDateChange does.
void UIDaily::onRefreshThumbnail(const std::vector<ConfigDailyPtr>& records) {
    const Vec2 cell = GridCells::CellSize(scroller->Node().Size().x, Node().Size().x, templateItem->Node().Size());
    if (auto* grid = photoContent->Get<GridLayout>()) grid->SetCellSize(cell);
    filledMonth = GlobalStore::Instance->dateMonth;
    int photoIdx = 0;
    for (const ConfigDailyPtr& record : DailyCalendar::ShownDays(records, ConfigDaily::todayDate())) {
        UIDailyItem& item = Instantiate(*templateItem, &*photoContent);
        item.Node().SetActive(true);
        item.configDaily = record;
        // The index counts shown days only, in the order of ShownDays, so it matches the page that
        // the setup screen opens.
        item.photoIdx = photoIdx++;
    }
    emptyState->SetActive(photoIdx == 0);
    // The download queue serves the newest request first, so the top of the grid arrives first.
    const std::vector<SceneNode*> cells = photoContent->Children();
    // With cells 0, 1 and 2 the requests go out as 2, 1, 0, which makes cell 0 the newest request.
    for (auto each = cells.rbegin(); each != cells.rend(); ++each) {
        if (auto* item = (*each)->Get<UIDailyItem>()) {
            item->Load(true);
            item->Node().SetSize(cell);
        }
    }
}

void UIDaily::OnClickMonthSelect() {
    dlgMonthSelect->SetActive(!dlgMonthSelect->ActiveSelf());
}

void UIDaily::OnClickBack() {
    Road::ChangeScene("World");
}

void UIDaily::OnClickCoinStore() {
    AnalyticsService::LogEvent("click_coin_store");
    Road::ShowCoinStore();
}
