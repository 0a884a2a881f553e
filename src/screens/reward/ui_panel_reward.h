#pragma once

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"

class Button;
class LevelProgressBar;
class StampShardsGrid;
class Text;

/// The reward after a solved picture: its coins, claimed plain or multiplied after a rewarded video, the experience it
/// earns on the level bar, and at a level-up the stamp completed piece by piece and the level's gift.
class UIPanelReward : public Component {
public:
    static void Describe(Schema<UIPanelReward>& schema);

    /// `n` is the puzzle's coin award. Reports the experience at once.
    void Init(int n);
    void OnClickReceivePuzzleBonus();
    void OnClickReceivePuzzleBonusAds();

    Ref<LevelProgressBar> levelProgressBar;
    Ref<SceneNode> puzzleBonus;
    Ref<StampShardsGrid> stampsShardsGrid;
    Ref<Text> textPuzzleBonus;
    Ref<Text> textPuzzleBonusTimes;
    Ref<SceneNode> btnContinue;  ///< Optional: the game's own Continue, shown once the panel closes.
    Ref<Button> btnReceive;
    Ref<Button> btnReceiveAds;
    Ref<SceneNode> iconCoin;
    Ref<SceneNode> bubbleShare;  ///< Optional: beside the game's share button, told what a share earns once it closes.
    Ref<Text> textBubbleShare;   ///< Optional: the bubble's text.

    static constexpr float FADE_SECONDS = 0.3f;
    static constexpr float CLOSE_DELAY = 0.5f;
    static constexpr float SHARE_BUBBLE_SECONDS = 3;

    int AwardFinal() const { return awardFinal; }

private:
    void Update(float seconds) override;
    void Close();
    void ClaimWithAd();
    void RequestAddExp();
    /// After the award's coins: the level bar and the stamp at a level-up, else the close.
    void OnCoinsLanded();
    static void ShowFlyingCoin(SceneNode& icon);
    static void HideFlyingCoin(SceneNode& icon);

    int awardBase = 0;
    int awardTimes = 2;
    int awardFinal = 0;
    int level = 0;
    int addExp = 0;
    int exp = 0;
    int maxExp = 0;
    int targetExp = 0;
    bool levelUp = false;
    bool claimed = false;  // The award is granted once, whichever button got there first.
    bool closed = false;
    bool hidden = false;
};
