#pragma once

#include <vector>

#include "engine/scene/component.h"

class Animator;
class Button;
class TempRemoveAdsTimer;
class Text;

/// The bonus wheel: the game server picks the prize, and the pointer turns at full speed for a moment, then brakes
/// evenly onto that prize's slot. Coins fly into the balance; the ad-free prize starts its label.
class ExtraBonusSpin : public Component {
public:
    /// One slot of the wheel, in the order of the prize list.
    struct RewardConfig {
        static void Describe(Schema<RewardConfig>& schema);

        int angle = 0;  ///< Degrees clockwise from the pointer's rest direction.
        Ref<Text> text;
        Ref<Text> textBigWin;
        Ref<SceneNode> tempRemoveAds;
        Ref<SceneNode> coin;
        Ref<SceneNode> glow;
    };

    enum STATE { NONE, FULL_SPEED, BRAKE, WAIT_NEXT };

    static void Describe(Schema<ExtraBonusSpin>& schema);

    /// The spin button: a free spin when the countdown is over, otherwise one after an ad.
    void OnWatchAds();
    void HandleUserEarnedReward(bool complete);
    /// Closes the panel; while the wheel turns or pays, the close button is off anyway.
    void OnClickClose();

    STATE State() const { return state; }
    float Angle() const { return angle; }

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float seconds) override;

    void ShowSlots();
    void ShowSpinButton(bool activating);
    void EnableButtons(bool enabled);
    void HideGlows();
    void RequestExtraBonus(bool complete, bool ads);
    void OnSpin(int coin, int award, int awardIdx, bool ads);
    void UpdatePointer(float speedNow, float seconds);
    void UpdateFullSpeed(float seconds);
    void UpdateBrake(float seconds);
    void PayPrize();
    void Reset();

    Ref<SceneNode> pointer;
    float maxSpeed = -1000;
    float brakeAccelerate = 500;
    std::vector<RewardConfig> listRewardConfig;
    Ref<Animator> animatorLight;
    Ref<Button> buttonSpin;
    Ref<Button> buttonSpinBlue;
    Ref<Button> buttonClose;
    Ref<Text> btnSpinText;
    Ref<SceneNode> spinButtonText;
    Ref<SceneNode> spinButtonAdsIcon;
    Ref<Text> textTimer;
    Ref<SceneNode> extraBonusEntry;
    Ref<TempRemoveAdsTimer> tempRemoveAds;

    STATE state = NONE;
    float angle = 0;
    float speed = 0;
    float fullSpeedTime = 0;
    int resultCoin = 0;
    int resultAward = 0;
    int resultAwardIdx = 0;
    bool isAds = false;
};
