#pragma once

#include <functional>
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
    Ref<SceneNode> dialog;         ///< What shows; the component's own node stays active for its routines.
    Ref<Image> mask;               ///< Optional: the piece outlines over the picture.

private:
    /// What a road does when a table that came cannot be read: the pack road ends, the daily road waits under the
    /// loading mark, which tries again.
    enum class UnreadableTable { EndsRoad, Retried };

    Routine ShowRecord(LastGameInfo info);
    Routine Continue();
    /// The rest of the pack road once the pack query is answered after the road itself had stopped: the client's
    /// resend from its code box.
    Routine ContinueAfterQuery();
    /// Each road step answers whether the road goes on; a refusal has shown its message.
    Routine PackRoad(bool& ok);
    Routine QueryPackPictures(bool& ok);
    Routine DailyRoad(bool& ok);
    Routine EnterGame(bool& ok);
    Routine FetchTable(std::string uri, std::function<void(const std::string&)> load, UnreadableTable unreadable,
                       bool& loaded);
    /// The answer to the pack query, or the error code that the client shows in its box.
    int TakePackReply(const std::string& reply);
    void EndRoad();
    static void Notice(std::string_view group, std::string_view key,
                       const std::optional<std::string>& button = std::nullopt);

    std::optional<LastGameInfo> record;
    SpritePtr sprite;
    ConfigPicturePtr config;
    bool roadRunning = false;
};
