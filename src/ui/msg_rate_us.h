#pragma once

#include "engine/geometry.h"
#include "engine/scene/component.h"

/// The prompt that asks the player, once, to rate the game. It stays under the UI manager and is shown and hidden.
class MsgRateUs : public Component {
public:
    static constexpr const char* PREFERENCE = "rate_us";
    enum Answer { NOT_ANSWERED = 0, RATED = 1, NEVER = 2 };

    static void Describe(Schema<MsgRateUs>& schema);

    /// Arms the prompt for the next `CheckShow`.
    void PrepareCheckShow() { prepareCheckShow = true; }
    /// Shows the armed prompt unless the player has answered it.
    void CheckShow();

    void OnClickRateUs();
    void OnClickNever();
    void OnClickLater();
    /// Also what the back key does.
    void onClose();

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    Vec3 Raised() const;

    Ref<SceneNode> mainObject;
    Vec3 mainObjectTargetPos{0, 0, 0};
    bool prepareCheckShow = false;
    bool closing = false;  // One answer per showing.
};
