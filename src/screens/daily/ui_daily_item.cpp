/*
 * Shows one day's picture and date, and passes the day on to the setup screen when tapped. UIDaily
 * sets configDaily and photoIdx before it calls Load; without a record both Load and OnClick do
 * nothing.
 */
#include "screens/daily/ui_daily_item.h"

#include "content/loading_mark.h"
#include "core/global_store.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "engine/widgets/toggle.h"
#include "screens/daily/daily_dates.h"
#include "screens/road/change_scene.h"

void UIDailyItem::Describe(Schema<UIDailyItem>& schema) {
    schema.Field("image", &UIDailyItem::image);
    schema.Field("loadingMark", &UIDailyItem::loadingMark);
    schema.Field("date", &UIDailyItem::date);
    schema.Handler("OnClick", &UIDailyItem::OnClick);
}

void UIDailyItem::Load(bool thumbnail) {
    if (!configDaily) return;
    Node().SetActive(true);
    date->SetText(DailyDates::FormatShortDate(configDaily->date));
    if (thumbnail) {
        // Each picture goes with its own size from the record, so path and size must be switched
        // together.
        loadingMark->LoadImage(image, configDaily->thumbnail, configDaily->thumbnailSize);
    } else {
        loadingMark->LoadImage(image, configDaily->photo, configDaily->photoSize);
    }
}

void UIDailyItem::OnClick() {
    if (!configDaily) return;
    GlobalStore& store = *GlobalStore::Instance;
    // The choice is stored before the scene changes, since this cell belongs to the scene being
    // left; DAILY is pushed to record where the player came from.
    store.PackType = GlobalStore::PT_DAILY;
    store.targetPhotoIdx = photoIdx;
    store.configDaily = configDaily;
    store.PushScene(NavigationKey::DAILY);
    Road::ChangeScene("LevelSelect");
}

// A month entry has no behaviour of its own: UIDaily fills its label and splitter and listens to
// its toggle.
void UIDailyMonthItem::Describe(Schema<UIDailyMonthItem>& schema) {
    schema.Field("label", &UIDailyMonthItem::label);
    schema.Field("splitter", &UIDailyMonthItem::splitter);
    schema.Field("toggle", &UIDailyMonthItem::toggle);
}
