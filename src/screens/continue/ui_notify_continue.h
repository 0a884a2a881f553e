#pragma once

#include <optional>
#include <string>

#include "content/config_picture.h"
#include "engine/per_run.h"
#include "engine/render/sprite.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"
#include "jigsaw/game_records.h"

class Image;
class LoadingMark;
class Text;

/// The world map's offer, once a run, to go on with the puzzle that was left unfinished: its picture with the saved
/// progress, and Continue, which takes the puzzle's own road back into the game with the same options.
class UINotifyContinue : public Component {
public:
    static void Describe(Schema<UINotifyContinue>& schema);

    /// Reads the record that the last game left, deletes it, and shows the dialog when the puzzle can be continued.
    void CheckNotifyContinue();
    void OnClickContinue();
    void OnClickClose();

    /// True until the first check of the run.
    inline static PerRun<bool> first{true};

    Ref<Image> image;
    Ref<SceneNode> gameProgress;
    Ref<Text> gameProgressText;
    Ref<LoadingMark> loadingMark;  ///< Covers the dialog while a table comes.
    Ref<Text> textNotice;          ///< Says why the road stopped.
    Ref<SceneNode> dialog;         ///< What shows; the component's own node stays active for its routines.
    Ref<Image> mask;               ///< Optional: the piece outlines over the picture.

private:
    Routine ShowRecord(LastGameInfo info);
    Routine Continue();
    /// Each road step answers whether the road goes on; a refusal has shown its notice.
    Routine PackRoad(bool& ok);
    Routine DailyRoad(bool& ok);
    Routine EnterGame(bool& ok);
    Routine FetchTable(std::string uri, std::optional<std::string>& bytes);
    void Notice(std::string_view group, std::string_view key);

    std::optional<LastGameInfo> record;
    SpritePtr sprite;
    ConfigPicturePtr config;
    bool roadRunning = false;
};
