#pragma once

#include "engine/scene/scene_node.h"

class Animator;
class JigsawGame;
class Text;
class UIPanelReward;

/// The game-over presentation under the finished picture: when its animation ends it shows the time, and online the
/// coins of the award, then an interstitial unless ads are off, then the reward panel; offline only Continue.
class UIGame : public Component {
public:
    static void Describe(Schema<UIGame>& schema);

    /// The animation's own event at its end.
    void OnGameOverAnimationEnd();
    void showReward(int award);

private:
    void Start() override;
    void Update(float seconds) override;

    Ref<JigsawGame> jigsawGame;
    Ref<UIPanelReward> panelReward;  // Built when the award is shown, so that a board starts without it.
    Ref<SceneNode> header;           // The presentation's "Well done!", put away while the reward panel shows its own.
    Ref<SceneNode> iconCoin;
    Ref<Text> textCoinAward;
    Ref<Text> textGameTime;
    Ref<SceneNode> btnContinue;
    Ref<SceneNode> bubbleShare;
    Ref<Text> textBubbleShare;
    Ref<Animator> animator;
};
