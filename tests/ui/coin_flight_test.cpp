/*
 * Checks how an award is divided into flying coins and how the balance follows their flight.
 * `SplitCoins` is tested alone with a table of amounts. The flights run in a loaded scene with a
 * starting balance of 100, and stepped time shows when coins land and when the callback comes.
 */
#include <gtest/gtest.h>

#include "core/global_store.h"
#include "engine/scene/scenes.h"
#include "services/requesting_layer.h"
#include "ui/coin_split.h"
#include "ui/utils.h"
#include "ui_fixture.h"

namespace {

TEST(CoinSplitTest, SharesTheAmountAmongAtMostTwentyCoins) {
    struct Case {
        int amount;
        int coins;
        int perCoin;
        int remainder;
    };
    // Up to 20 each coin is worth 1. Above that 20 coins share the amount: 45 gives 2 each, which
    // makes 40, and leaves 5. Zero and negative amounts give no coins at all.
    const Case cases[] = {{1, 1, 1, 0},   {7, 7, 1, 0},    {20, 20, 1, 0}, {21, 20, 1, 1},
                          {45, 20, 2, 5}, {59, 20, 2, 19}, {0, 0, 0, 0},   {-3, 0, 0, 0}};
    for (const Case& c : cases) {
        const CoinSplit split = SplitCoins(c.amount);
        EXPECT_EQ(split.coins, c.coins) << c.amount;
        EXPECT_EQ(split.perCoin, c.perCoin) << c.amount;
        EXPECT_EQ(split.remainder, c.remainder) << c.amount;
    }
}

class CoinFlightTest : public UiTest {
protected:
    CoinFlightTest() {
        Scenes::Load("Loading");
        // The scene gets two frames before the store and the logo are looked up.
        Step(2);
        store = GlobalStore::Instance.Get();
        store->SetCoin(100);
        store->CoinAwardFlyTarget = Scenes::FindActive("logo");
    }

    GlobalStore* store = nullptr;
    int done = 0;
};

TEST_F(CoinFlightTest, TheBalanceCountsUpAsCoinsLandAndReachesTheAmountWithTheLast) {
    Utils::showCoinFly({540, 400, 0}, 45, [this] { ++done; });
    Seconds(2.0f);
    EXPECT_EQ(store->Coin(), 100);  // Still hopping.
    Seconds(0.5f);
    // Some coins have landed and some have not, so the balance lies strictly between 100 and 145,
    // and the callback must still wait.
    EXPECT_GT(store->Coin(), 100);
    EXPECT_LT(store->Coin(), 145);
    EXPECT_EQ(done, 0);
    Seconds(1.0f);
    EXPECT_EQ(store->Coin(), 145);
    EXPECT_EQ(done, 1);
}

TEST_F(CoinFlightTest, NothingFliesForNoAmountOrWithoutATargetAndTheCallerHearsAtOnce) {
    Utils::showCoinFly({540, 400, 0}, 0, [this] { ++done; });
    EXPECT_EQ(done, 1);
    store->CoinAwardFlyTarget = nullptr;
    Utils::showCoinFly({540, 400, 0}, 10, [this] { ++done; });
    // No time has been stepped yet, so both callbacks came from within the calls themselves.
    EXPECT_EQ(done, 2);
    Seconds(4);
    // Without a target the 10 coins are not credited either, even after the time a flight would
    // take.
    EXPECT_EQ(store->Coin(), 100);
}

TEST_F(CoinFlightTest, AFlightOutlivesItsTargetAndAChangeOfScene) {
    SceneNode& layer = RequestingLayer::Instance->Node();
    const int before = layer.ChildCount();
    Utils::showCoinFly({540, 400, 0}, 7, [this] { ++done; });
    EXPECT_EQ(layer.ChildCount(), before + 8) << "the seven coins and the label hang below the request layer";
    Seconds(0.5f);
    Scenes::Load("Loading");  // The logo, the target, goes with the old scene.
    Seconds(3);
    EXPECT_EQ(store->Coin(), 107);
    EXPECT_EQ(done, 1);
    // The coins and the label have removed themselves from the layer, which outlives the scene
    // change.
    EXPECT_EQ(layer.ChildCount(), before);
}

}  // namespace
