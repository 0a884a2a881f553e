#pragma once

#include "engine/geometry.h"
#include "engine/scene/component.h"

class Button;
class Text;
class UIShareAward;

/// Today's login award: a gift box that opens for the plain award, or for the boosted one after an ad.
class UILoginAward : public Component {
public:
    static void Describe(Schema<UILoginAward>& schema);

    void OnClickRecvDailyReward();
    void OnClickRecvDailyRewardAds();

private:
    void OnEnable() override;
    void OnDisable() override;

    void ShowClaimButtons(bool shown);
    void RequestLoginAward(bool ads);
    void OnAwarded(int award, bool ads);

    Ref<UIShareAward> shareAward;
    Ref<SceneNode> loginAwardBoxClosed;
    Ref<SceneNode> loginAwardBoxOpen;
    Ref<Button> loginAwardButtonRecv;
    Ref<Button> loginAwardButtonAds;
    Ref<Text> textLoginAward;
    Vec2 recvHome;  // Where the plain claim stands when the ad button shows beside it.
    bool recvHomeKnown = false;
    bool adButtonOffered = false;
};
