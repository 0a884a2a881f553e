#pragma once

#include "engine/scene/component.h"

/// The bonus screen: today's login award while it is unclaimed, the share award after it.
class Text;

class UIBonus : public Component {
public:
    static void Describe(Schema<UIBonus>& schema);

    void OnClickBack();
    void OnClickCoinStore();

private:
    void Awake() override;
    void Start() override;

    Ref<SceneNode> loginAward;
    Ref<SceneNode> shareAward;
    Ref<Text> textCoin;  // The header's counter, where every award of this screen flies.
};
