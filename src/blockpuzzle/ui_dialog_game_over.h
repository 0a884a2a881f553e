#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/routines/routine.h"
#include "engine/scene/schema.h"
#include "platform/http.h"

class BlockPuzzleGame;
class JsonValue;
class Text;
class UIDialogGameOverRankItem;

/// The end of a block game: the final score under a title for a new best or an ordinary one, and the rank list,
/// either the one cached after the last upload or the reply to uploading this score.
class UIDialogGameOver : public Component {
public:
    /// Takes the reply's text and answers 0, or a negative code for a failure that the player is told of.
    using Callback = std::function<int(const std::string& reply)>;

    static void Describe(Schema<UIDialogGameOver>& schema);

    void SetItem(int score, int lastBestScore);
    void OnClickRestart();
    void OnClickBack();

    /// 0 when the rows were built, -1 when the list was damaged; rows made before the damage stay.
    int UpdateRankList(const std::string& result, int myScore);
    int UpdateRankList(const JsonValue& rankList, int myScore);

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void UploadRankScore(Http::Fields parameters, Callback callback, int retryTimes);
    /// A one-button message whose button runs `onButton`.
    void Notify(const std::string& text, const std::string& button, std::function<void()> onButton);
    Routine Post(Http::Fields parameters, std::function<void(std::optional<std::string>)> done);
    int OnUploadReply(const std::string& reply, int score);

    Ref<BlockPuzzleGame> game;
    Ref<SceneNode> mainObject;
    Ref<SceneNode> titleBest;
    Ref<SceneNode> titleNotBest;
    Ref<SceneNode> particleBest;
    Ref<SceneNode> particleNoBest;
    Ref<Text> textScore;
    Ref<SceneNode> rankContent;
    Ref<UIDialogGameOverRankItem> itemTemplate;
    Ref<SceneNode> uploadingAni;
    Vec3 mainObjectTargetPos{0};
};
