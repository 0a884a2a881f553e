#pragma once

#include "content/config_daily.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"

class Image;
class LoadingMark;
class Text;
class Toggle;

/// A day of the daily screen: its picture and date; a tap opens the setup screen on it.
class UIDailyItem : public Component {
public:
    static void Describe(Schema<UIDailyItem>& schema);

    /// Shows the date and starts the thumbnail, or the full picture.
    void Load(bool thumbnail);
    void OnClick();

    Ref<Image> image;
    Ref<LoadingMark> loadingMark;
    Ref<Text> date;
    ConfigDailyPtr configDaily;
    int photoIdx = 0;  ///< The page of the setup screen that it opens.
};

/// A month of the month picker.
class UIDailyMonthItem : public Component {
public:
    static void Describe(Schema<UIDailyMonthItem>& schema);

    Ref<Text> label;
    Ref<SceneNode> splitter;
    Ref<Toggle> toggle;
};
