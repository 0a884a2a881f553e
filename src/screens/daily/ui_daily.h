#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "content/config_daily.h"
#include "content/download_manager.h"
#include "core/date.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"

class LoadingMark;
class ScrollView;
class Text;
class UIDailyItem;
class UIDailyMonthItem;

/// The daily puzzles: a month picker over the months of the calendar, and the chosen month's days up to today,
/// newest first. A month's table is fetched the first time it is chosen.
class UIDaily : public Component {
public:
    static void Describe(Schema<UIDaily>& schema);

    void OnClickBack();
    void OnClickMonthSelect();
    void OnClickCoinStore();

    Ref<UIDailyItem> templateItem;
    Ref<SceneNode> photoContent;
    Ref<ScrollView> scroller;
    Ref<SceneNode> dlgMonthSelect;
    Ref<SceneNode> monthListContent;
    Ref<UIDailyMonthItem> templateMonthItem;
    Ref<LoadingMark> loadingMark;
    Ref<Text> monthLabel;
    Ref<SceneNode> emptyState;
    Ref<Text> textCoin;

private:
    void Start() override;
    void onDateChange(Date month);
    void onRefreshThumbnail(const std::vector<ConfigDailyPtr>& records);
    bool onMonthTable(Date month, const DownloadManager::Result& result);

    // The loading mark may hand over a month's table again after the grid has it, from a retry already waiting.
    std::optional<Date> filledMonth;
};
