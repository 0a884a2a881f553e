#pragma once

#include <string>

#include "engine/scene/component.h"

class Text;

/// The coin store: a panel over any screen that shows the balance and the ways to earn coins.
class CoinStore : public Component {
public:
    static void Describe(Schema<CoinStore>& schema);

    void OnClickBack();

private:
    void Start() override;

    Ref<Text> textCoin;
};

/// One offer of the coin store; "watch_ads" grants coins for a rewarded ad watched to its end.
class CoinStoreItem : public Component {
public:
    static void Describe(Schema<CoinStoreItem>& schema);

    void OnClickItem();

private:
    void OnEnable() override;
    void WatchAd();

    Ref<Text> storeId;
    Ref<Text> textValue;
    bool watching = false;  // One ad at a time.
};
