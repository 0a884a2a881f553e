/*
 * Shows an award as coins that fly from the place of the award to the coin counter, and pays it
 * out as they land. `showCoinFly` splits the amount and launches one node per coin, each running
 * its own action sequence. The sequences share one `Flight`, which tracks what has been paid; the
 * last coin settles the rest and calls the caller back.
 */
#include <fmt/core.h>

#include <memory>

#include "actions/composites.h"
#include "actions/eases.h"
#include "actions/instants.h"
#include "actions/scene_node_ext.h"
#include "actions/transform_actions.h"
#include "core/audio_manager.h"
#include "core/global_store.h"
#include "engine/text/text.h"
#include "platform/random.h"
#include "services/requesting_layer.h"
#include "ui/coin_split.h"
#include "ui/utils.h"

namespace {

// Seconds and pixels of one coin's way: it appears after the one before, hops four times in place, rests, and flies.
constexpr float COIN_GAP = 0.05f;
struct Hop {
    float seconds;
    float height;
};
// The hops take 1.15 seconds together. With rest and flight a coin lands 2.05 seconds after it
// appears, so the last of 20 coins, which starts 0.95 seconds late, lands at 3 seconds.
constexpr Hop HOPS[] = {{0.5f, 200}, {0.35f, 100}, {0.2f, 50}, {0.1f, 20}};
constexpr float REST = 0.2f;
constexpr float FLIGHT = 0.7f;
constexpr float LABEL_SECONDS = 2;
// Growing and shrinking take 0.04 seconds, less than `COIN_GAP`, so one pulse is due to end before
// the next coin lands.
constexpr float PULSE_SECONDS = 0.02f;
constexpr float PULSE_SCALE = 1.4f;
// How far from the place of the award a coin appears, in pixels; upper bounds excluded.
constexpr int SPREAD_X = 80;
constexpr int SPREAD_Y = 10;

/// What the coins of one award share; it lives as long as one of them flies.
struct Flight {
    Ref<SceneNode> flyTarget;
    int addCoin = 0;
    int deltaAdd = 0;
    // The sum paid so far, from which `Finish` works out the remainder.
    int added = 0;
    std::function<void()> actionDone;
};

/// The game server's request layer: it lives across scenes, so a flight goes on when the screen that granted it goes.
SceneNode* FlightLayer() {
    return RequestingLayer::Instance ? &RequestingLayer::Instance->Node() : nullptr;
}

void AddCoins(int amount) {
    if (GlobalStore::Instance) GlobalStore::Instance->SetCoin(GlobalStore::Instance->Coin() + amount);
}

void Arrive(Flight& flight) {
    using namespace Actions;
    // The counter may be gone with its screen by now; the coins are paid all the same.
    if (flight.flyTarget) {
        SceneNodeExt::RunAction(flight.flyTarget, Sequence::Create(ScaleTo::Create(PULSE_SECONDS, Vec3(PULSE_SCALE)),
                                                                   ScaleTo::Create(PULSE_SECONDS, Vec3(1))));
    }
    AddCoins(flight.deltaAdd);
    flight.added += flight.deltaAdd;
}

void Finish(Flight& flight) {
    // Pays what the even shares left over: for 45 coins, 20 arrivals add 2 each, and the missing 5
    // are added here.
    if (flight.added < flight.addCoin) AddCoins(flight.addCoin - flight.added);
    if (flight.actionDone) flight.actionDone();
}

void ShowAmount(SceneNode& parent, Vec3 at, int amount) {
    using namespace Actions;
    SceneNode& label = Instantiate(*GlobalStore::Instance->templateCoinNumFly, &parent);
    label.SetPosition(at);
    if (Text* text = label.GetBelow<Text>()) text->SetText(fmt::format("+{}", amount));
    SceneNodeExt::RunAction(&label, Sequence::Create(DelayTime::Create(LABEL_SECONDS), RemoveSelf::Create(false)));
}

void LaunchCoin(SceneNode& parent, Vec3 initPos, Vec3 targetPos, int index, bool last,
                const std::shared_ptr<Flight>& flight) {
    using namespace Actions;
    SceneNode& coin = Instantiate(*GlobalStore::Instance->templateCoinRotateFly, &parent);
    coin.SetPosition(Vec3(initPos.x + static_cast<float>(Random::Range(-SPREAD_X, SPREAD_X)),
                          initPos.y + static_cast<float>(Random::Range(-SPREAD_Y, SPREAD_Y)), 0));
    // Hidden until its turn, or all coins would show at once; the sequence switches it on after
    // the delay.
    coin.SetActive(false);
    std::vector<ActionPtr> steps{DelayTime::Create(static_cast<float>(index) * COIN_GAP), Active::Create(true)};
    for (const Hop& hop : HOPS) steps.push_back(JumpBy::Create(hop.seconds, Vec3(0), hop.height, 1, false));
    steps.push_back(DelayTime::Create(REST));
    steps.push_back(EaseExpoIn::Create(MoveTo::Create(FLIGHT, targetPos, false)));
    // Must come before `Finish` in the last coin's sequence, so that its own share is already
    // counted when the remainder is worked out.
    steps.push_back(CallFunc::Create([flight] { Arrive(*flight); }));
    steps.push_back(Active::Create(false));
    // The last coin starts latest and all take equally long, so the others are due to have landed
    // before it.
    if (last) steps.push_back(CallFunc::Create([flight] { Finish(*flight); }));
    steps.push_back(RemoveSelf::Create(false));
    SceneNodeExt::RunAction(&coin, Sequence::Create(std::move(steps)));
}

}  // namespace

void Utils::showCoinFly(Vec3 initPos, int addCoin, std::function<void()> actionDone) {
    SceneNode* parent = FlightLayer();
    const Ref<SceneNode> flyTarget = GlobalStore::Instance ? GlobalStore::Instance->CoinAwardFlyTarget : nullptr;
    if (!parent || !flyTarget) {
        // The callback runs even when nothing can fly, so a caller waiting for it goes on.
        if (actionDone) actionDone();
        return;
    }
    // `actionDone` is moved from here on; use `flight->actionDone` below.
    auto flight = std::make_shared<Flight>(Flight{flyTarget, addCoin, 0, 0, std::move(actionDone)});
    // Read once for all coins, so they do not follow a counter that moves during the flight.
    const Vec3 targetPos = flyTarget->Position();
    const CoinSplit split = SplitCoins(addCoin);
    flight->deltaAdd = split.perCoin;
    if (AudioManager::Instance) AudioManager::Instance->PlaySoundOneShot(AudioManager::Instance->coinAward);
    ShowAmount(*parent, initPos, addCoin);
    if (split.coins == 0) {
        if (flight->actionDone) flight->actionDone();
        return;
    }
    for (int i = 0; i < split.coins; ++i) LaunchCoin(*parent, initPos, targetPos, i, i == split.coins - 1, flight);
}
