/*
 * Shows today's picture for a few seconds, at most once per calendar day. ShowTodayPhoto checks
 * the calendar and the stored day mark, then Fetch gets the month's table if needed and the
 * thumbnail, and Show writes the mark and runs the animation. Each early exit in Fetch comes
 * before the mark is written, which keeps the day open for another try.
 */
#include "screens/daily/ui_daily_today.h"

#include <fmt/format.h>

#include "actions/composites.h"
#include "actions/eases.h"
#include "actions/instants.h"
#include "actions/scene_node_ext.h"
#include "actions/transform_actions.h"
#include "content/awaited_download.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "platform/log.h"
#include "platform/prefs_store.h"
#include "screens/daily/daily_calendar.h"
#include "screens/daily/daily_dates.h"
#include "services/analytics_service.h"

void UIDailyToday::Describe(Schema<UIDailyToday>& schema) {
    schema.Field("image", &UIDailyToday::image);
    schema.Field("panel", &UIDailyToday::panel);
    schema.Optional("date", &UIDailyToday::date);
    schema.Handler("ShowTodayPhoto", &UIDailyToday::ShowTodayPhoto);
}

// Zero padding gives each day one fixed spelling, such as 2024-03-07, which matters because marks
// are compared as plain text.
std::string UIDailyToday::DayMark(Date day) {
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                       static_cast<unsigned>(day.day()));
}

void UIDailyToday::Start() {
    panel->SetActive(false);
}

void UIDailyToday::ShowTodayPhoto() {
    const Date today = ConfigDaily::todayDate();
    if (today == ZERO_DATE) return;  // No login reply has set the calendar.
    if (PrefsStore::GetString(LAST_SHOW_TODAY_PHOTO) == DayMark(today)) return;
    // A repeated call replaces a fetch still under way, so two of them cannot both reach Show.
    StopAllRoutines();
    StartRoutine(Fetch(today));
}

Routine UIDailyToday::Fetch(Date today) {
    ConfigDailyPtr record = ConfigDaily::GetConfigByDate(today);
    if (!record) {
        const std::string table = DailyCalendar::MonthTablePath(today);
        DownloadOutcome outcome;
        co_await AwaitDownload(table, 0, "config", outcome);
        const auto* loaded = std::get_if<DownloadManager::EventResultConfig>(&outcome.result);
        if (!loaded) co_return;
        try {
            // The returned records are not used here; loading makes the month available to the
            // second GetConfigByDate below. The table is filed under the first day of its month,
            // not under today.
            ConfigDaily::Load(FirstOfMonth(today), loaded->data);
        } catch (const std::exception& error) {
            Log::Debug("today's daily table {} cannot be read: {}", table, error.what());
            AnalyticsService::LogException(error);
            co_return;
        }
        record = ConfigDaily::GetConfigByDate(today);
        // A table can be read without fault and still have no entry for today.
        if (!record) co_return;
    }
    DownloadOutcome picture;
    co_await AwaitDownload(record->thumbnail, record->thumbnailSize, "image", picture);
    const SpritePtr sprite = picture.Sprite();
    // The image is tested after the wait as well, since the scene may have changed while the
    // download ran.
    if (!sprite || !image) co_return;
    image->SetSprite(sprite);
    Show(today, record);
}

void UIDailyToday::Show(Date today, const ConfigDailyPtr& record) {
    using namespace Actions;
    // The day is marked only now that there is something to see: a failure before this tries again next run.
    PrefsStore::SetString(LAST_SHOW_TODAY_PHOTO, DayMark(today));
    image->SetColor(WHITE);
    image->Node().SetActive(true);
    if (date) date->SetText(DailyDates::FormatShortDate(record->date));
    panel->SetActive(true);
    // The panel starts from nothing, so the first ScaleTo has the full range to grow through.
    panel->SetLocalScale(0);
    // An earlier run still in progress would otherwise fight over the scale and hide the panel in
    // the middle of this one.
    SceneNodeExt::StopAllActions(panel);
    // Growing, staying and shrinking take 0.4 + 3 + 0.4 = 3.8 seconds. The back eases swing a
    // little past full size at both ends of the stay, and the last step deactivates the panel.
    SceneNodeExt::RunAction(
        *panel, Sequence::Create(EaseBackOut::Create(ScaleTo::Create(GROW_SECONDS, Vec3(1)), BACK_OVERSHOOT),
                                 DelayTime::Create(STAY_SECONDS),
                                 EaseBackIn::Create(ScaleTo::Create(GROW_SECONDS, Vec3(0)), BACK_OVERSHOOT),
                                 Active::Create(false)));
}
