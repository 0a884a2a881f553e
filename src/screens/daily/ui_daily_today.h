#pragma once

#include <string>

#include "content/config_daily.h"
#include "core/date.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"

class Image;
class Text;

/// The world map's glimpse of today's daily picture: once a day of the game server's calendar it grows in, stays for
/// a moment and shrinks away by itself. It has no buttons; the daily screen is where the picture is played.
class UIDailyToday : public Component {
public:
    static void Describe(Schema<UIDailyToday>& schema);

    /// Shows today's picture unless it has been shown today already. Any failure on the way gives up quietly and
    /// leaves the day unmarked, so a later run tries again.
    void ShowTodayPhoto();

    /// The preference that holds the last day on which the picture showed.
    static constexpr const char* LAST_SHOW_TODAY_PHOTO = "LastShowTodayPhoto";
    /// The form of a day under that preference: the same in every language.
    static std::string DayMark(Date day);

    static constexpr float GROW_SECONDS = 0.4f;
    static constexpr float STAY_SECONDS = 3;
    static constexpr float BACK_OVERSHOOT = 1.70158f;

    Ref<Image> image;
    Ref<SceneNode> panel;  ///< What shows and scales; the component's own node stays active for the download.
    Ref<Text> date;        ///< Optional: the day under the picture.

private:
    void Start() override;
    Routine Fetch(Date today);
    void Show(Date today, const ConfigDailyPtr& record);
};
