/*
 * Runs the world map screen from its start until the player can use it. Start hides what must wait
 * and builds pins for the picked packs, and CenterPlace glides the map to one of them. Timed
 * actions then take over: the buttons slide in, and either a hint or a plane flight leads to the
 * start-up checks. A map without pins goes straight to the buttons and checks. The delayed
 * callbacks hold a Ref to the screen and test it, since the screen may be gone when they fire.
 */
#include "screens/world/ui_world.h"

#include <algorithm>

#include "actions/composites.h"
#include "actions/eases.h"
#include "actions/instants.h"
#include "actions/scene_node_ext.h"
#include "actions/transform_actions.h"
#include "content/config_packs.h"
#include "content/config_picture.h"
#include "content/loading_mark.h"
#include "content/local_tables.h"
#include "core/global_store.h"
#include "core/saved_game_data.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "platform/log.h"
#include "platform/prefs_store.h"
#include "screens/continue/ui_notify_continue.h"
#include "screens/daily/ui_daily_today.h"
#include "screens/reward/reward_rules.h"
#include "screens/road/change_scene.h"
#include "screens/road/enter_block_puzzle_game.h"
#include "screens/road/open_pack.h"
#include "screens/wheel/extra_bonus_timer.h"
#include "screens/wheel/temp_remove_ads_timer.h"
#include "screens/world/place_mark.h"
#include "screens/world/place_picking.h"
#include "screens/world/world_map_ops.h"
#include "services/analytics_service.h"
#include "services/log_event_service.h"
#include "ui/debug_layer.h"
#include "ui/utils.h"

namespace {

constexpr float PLANE_ANGLE = -26.565048f;  // Between the vertical and the flight from (-500, -1000).
// An offset from the target place, not a point on the map: the flight moves by its negation, so it
// ends on the place itself.
const Vec2 PLANE_START{-500, -1000};

using namespace Actions;

}  // namespace

// The code below tests each Optional field before use and dereferences the others directly, so a
// field that moves from Field to Optional needs a test wherever it is used.
void UIWorld::Describe(Schema<UIWorld>& schema) {
    schema.Field("worldMap", &UIWorld::worldMap);
    schema.Field("worldMapPanel", &UIWorld::worldMapPanel);
    schema.Field("templatePlaceMark", &UIWorld::templatePlaceMark);
    schema.Field("loadingConfig", &UIWorld::loadingConfig);
    schema.Field("mainButtons", &UIWorld::mainButtons);
    schema.Field("textCoin", &UIWorld::textCoin);
    schema.Field("textLevel", &UIWorld::textLevel);
    schema.Field("plane", &UIWorld::plane);
    schema.Optional("planeTailPoint", &UIWorld::planeTailPoint);
    schema.Optional("aniBonusEntry", &UIWorld::aniBonusEntry);
    schema.Field("aniChoosePuzzle", &UIWorld::aniChoosePuzzle);
    schema.Field("guideClickMore", &UIWorld::guideClickMore);
    schema.Field("newPacksEntry", &UIWorld::newPacksEntry);
    schema.Optional("settingMenu", &UIWorld::settingMenu);
    schema.Optional("dailyToday", &UIWorld::dailyToday);
    schema.Optional("extraBonusTimer", &UIWorld::extraBonusTimer);
    schema.Optional("tempRemoveAdsTimer", &UIWorld::tempRemoveAdsTimer);
    schema.Optional("notifyContinue", &UIWorld::notifyContinue);
    schema.Handler("OnShowCoinStore", &UIWorld::OnShowCoinStore);
    schema.Handler("OnClickHistory", &UIWorld::OnClickHistory);
    schema.Handler("OnClickSettings", &UIWorld::OnClickSettings);
    schema.Handler("OnClickMore", &UIWorld::OnClickMore);
    schema.Handler("OnClickCreate", &UIWorld::OnClickCreate);
    schema.Handler("OnClickBonus", &UIWorld::OnClickBonus);
    schema.Handler("OnClickDaily", &UIWorld::OnClickDaily);
    schema.Handler("OnClickLevel", &UIWorld::OnClickLevel);
    schema.Handler("OnClickNewPacks", &UIWorld::OnClickNewPacks);
    schema.Handler("OnClickBlockPuzzle", &UIWorld::OnClickBlockPuzzle);
    schema.Handler("OnMainButtonShowDone", &UIWorld::OnMainButtonShowDone);
}

void UIWorld::Start() {
    // The pack table has to be ready before CreateAllPlaceIcons looks packs up in it.
    LocalTables::EnsurePacks();
    // What is hidden here is shown again by a later step: this entry and the bonus timer in
    // OnMainButtonShowDone, the plane in CenterPlaceByPlane, the puzzle hint in CenterPlace.
    newPacksEntry->SetActive(false);
    plane->SetActive(false);
    aniChoosePuzzle->SetActive(false);
    guideClickMore->SetActive(false);
    loadingConfig->Node().SetActive(false);
    if (DebugLayer::Instance) DebugLayer::Instance->Node().SetActive(false);
    if (extraBonusTimer) extraBonusTimer->Node().SetActive(false);
    if (settingMenu) settingMenu->SetActive(false);
    Utils::BindAllButtonClickSound(Node());
    Utils::CheckAllFontOutlineSize(Node());
    // The buttons wait below the screen until the map has found its place.
    mainButtons->SetAnchoredPosition(mainButtons->AnchoredPosition() - Vec2(0, BUTTONS_SLIDE));
    if (GlobalStore::Instance) {
        GlobalStore::Instance->AddCoinListener(*textCoin);
        GlobalStore::Instance->CoinAwardFlyTarget = textCoin->Node().Parent();
        // A level below 1 is shown as 1, the same text as without a store.
        textLevel->SetText(RewardRules::LevelText(std::max(GlobalStore::Instance->Level, 1)));
    } else {
        textLevel->SetText(RewardRules::LevelText(1));
    }
    CreatePlaneTails();
    AnalyticsService::LogEvent("enter_world");
    CreateAllPlaceIcons();
    // A login award waits on the bonus screen: its button calls for attention.
    if (aniBonusEntry && GlobalStore::Instance && GlobalStore::Instance->LoginAward > 0) {
        // Each round ends at scale 1, where the next one begins, so the pulse repeats without a
        // jump.
        SceneNodeExt::RunAction(*aniBonusEntry,
                                Repeat::Create(Sequence::Create(ScaleTo::Create(BONUS_PULSE_SECONDS, Vec3(1.12f)),
                                                                ScaleTo::Create(BONUS_PULSE_SECONDS, Vec3(1))),
                                               -1));
    }
    // Counts the starts of this screen. The first reads 0 and stores 1, the second reads 1 and
    // shows the guide, and later ones read 2 or more. OnClickMore stores 1000, so a player who has
    // used the button does not get the guide afterwards.
    const int guideMore = PrefsStore::GetInt("GuideMore", 0);
    PrefsStore::SetInt("GuideMore", guideMore + 1);
    if (guideMore == 1) guideClickMore->SetActive(true);
}

void UIWorld::CreatePlaneTails() {
    if (!planeTailPoint) return;
    planeTailPoint->SetActive(false);
    for (int k = 0; k < PLANE_TAIL_POINTS; ++k) {
        // The copies are children of the plane, so they move, turn and hide with it. The template
        // was switched off above, hence each copy is switched on explicitly.
        SceneNode& point = Instantiate(*planeTailPoint, &*plane);
        point.SetAnchoredPosition(Vec2(PLANE_TAIL_X, PLANE_TAIL_FIRST_Y - PLANE_TAIL_STEP * static_cast<float>(k)));
        point.SetActive(true);
    }
}

// Picks the packs, creates a pin for each unfinished one, puts the pins in drawing order and
// chooses the one to centre. The order of the steps matters: the drawing order needs all pins in
// place, and centring reads the position of a finished pin.
void UIWorld::CreateAllPlaceIcons() {
    const SavedGameData& saved = *SavedGameData::Instance;
    std::vector<ConfigPacksPtr> recent;
    for (const std::string& id : saved.GetRecentPacks()) recent.push_back(ConfigPacks::GetConfig(id));
    const auto progress = [&](const std::string& id) { return saved.GetPackProgress(id); };
    PlacePicking::Picked picked;
    try {
        // If this throws, the assignment does not happen and `picked` stays empty; the screen goes
        // on without places and ends in the branch that shows the buttons.
        picked = PlacePicking::PickRecommendPlaces(recent, ConfigPacks::GetRandomSortedConfigs(), progress);
    } catch (const std::exception& error) {
        Log::Error("the places could not all be picked: {}", error.what());
        AnalyticsService::LogException(error);
    }
    picked = PlacePicking::RecentToFront(std::move(picked),
                                         saved.GetRecentPacks().empty() ? "" : saved.GetRecentPacks().front());

    // Pack coordinates are shifted by half the map's size: on a map of 2000 by 1000, a pack at
    // (1500, 200) is placed at (500, -300).
    const Vec2 half = worldMap->Size() / 2.0f;
    const std::string lastPlayed = SavedGameData::LastPlayPackId();
    std::vector<PlaceMark*> playing, pay, free;
    PlaceMark* last = nullptr;
    // Runs backwards, so the first picked place is created last, and the stable sort below keeps
    // it above others at the same height. It also means that the front of `playing`, `pay` and
    // `free` is the place of that group picked last.
    for (auto place = picked.rbegin(); place != picked.rend(); ++place) {
        const ConfigPacksPtr& pack = *place;
        const int done = progress(pack->packId);
        // The fill passes of the picking can bring in finished packs; they get no pin.
        if (!pack->IsWorldPlace() || done == -1) continue;
        PlaceMark& icon = Instantiate(*templatePlaceMark, &*worldMap);
        icon.Node().SetAnchoredPosition(Vec2(pack->x, pack->y) - half);
        icon.Node().SetActive(true);
        // Progress 0 already counts as playing, also for a pack with a price; only an untouched
        // pack is split into paid and free.
        const auto look = done != -2        ? GlobalStore::PSA_PLAYING
                          : pack->NeedPay() ? GlobalStore::PSA_PAY
                                            : GlobalStore::PSA_FREE;
        (look == GlobalStore::PSA_PLAYING ? playing : look == GlobalStore::PSA_PAY ? pay : free).push_back(&icon);
        // The pin keeps this callback, so it tests the Ref before it calls a method of the screen.
        icon.SetImage(look, done, pack, [this, self = Ref<UIWorld>(this), pack] {
            if (self) OpenPack(pack);
        });
        if (pack->packId == lastPlayed) last = &icon;
        // Start bound the click sounds before these pins existed, so each pin needs its own call.
        Utils::BindAllButtonClickSound(icon.Node());
    }

    // Lower places are drawn over higher ones.
    std::vector<SceneNode*> children = worldMap->Children();
    std::stable_sort(children.begin(), children.end(), [](const SceneNode* a, const SceneNode* b) {
        return a->AnchoredPosition().y > b->AnchoredPosition().y;
    });
    // `children` is a copy of the map's list, so changing the sibling order does not disturb the
    // loop.
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->SetSiblingIndex(static_cast<int>(i));

    // The pack played last wins; without a pin for it the order is started, free, then paid.
    PlaceMark* centred = last               ? last
                         : !playing.empty() ? playing.front()
                         : !free.empty()    ? free.front()
                         : !pay.empty()     ? pay.front()
                                            : nullptr;
    if (centred) {
        CenterPlace(*centred);
    } else {
        // With nothing left to show the player must still reach the other screens.
        ShowButtons();
        // CenterPlace would have scheduled this call as well; without a pin it has to be made
        // here.
        CheckInitializeGame();
    }
}

// Starts the glide on the panel and, at the same time, the timers on the screen's own node. One of
// two routes follows, the hint or the plane, and each ends in CheckInitializeGame.
void UIWorld::CenterPlace(PlaceMark& icon) {
    SceneNode& panel = worldMapPanel->Node();
    const Vec2 target = worldMapPanel->CentredOn(icon.Node().AnchoredPosition());
    // The panel moves by a difference, so the target, which is already clamped to the map's
    // limits, is taken relative to where the panel stands now.
    const Vec2 delta = target - panel.AnchoredPosition();
    SceneNodeExt::RunAction(panel, EaseCubicInOut::Create(MoveBy::Create(CENTRE_SECONDS, Vec3(delta, 0), true)));
    const Ref<UIWorld> self(this);
    SceneNodeExt::RunAction(Node(), Sequence::Create(DelayTime::Create(BUTTONS_DELAY), CallFunc::Create([self] {
                                                         if (self) self->ShowButtons();
                                                     })));
    const int guide = PrefsStore::GetInt("Guide", 0);
    const bool firstPackDone = PrefsStore::GetInt("FirstPackDone", 0) == 1;
    if (guide <= 0 || firstPackDone) {
        // Each reason for the hint is used up once. With Guide at 0 the hint shows and Guide
        // becomes 1; with FirstPackDone at 1 it shows again and that becomes 2; otherwise the
        // plane flies. If both apply, Guide goes first and FirstPackDone stays 1 for the next
        // start.
        PrefsStore::SetInt(guide <= 0 ? "Guide" : "FirstPackDone", guide <= 0 ? 1 : 2);
        const Ref<SceneNode> hint = aniChoosePuzzle;
        SceneNodeExt::RunAction(*hint, Sequence::Create(DelayTime::Create(HINT_DELAY), Active::Create(true)));
        SceneNodeExt::RunAction(Node(), Sequence::Create(DelayTime::Create(CHECKS_DELAY), CallFunc::Create([self] {
                                                             if (self) self->CheckInitializeGame();
                                                         })));
    } else {
        CenterPlaceByPlane(icon);
    }
}

// Sends the plane to the pin once the buttons' delay has passed; its arrival, not a timer,
// triggers the start-up checks.
void UIWorld::CenterPlaceByPlane(PlaceMark& icon) {
    const Ref<UIWorld> self(this);
    const Ref<SceneNode> target(icon.Node());
    SceneNodeExt::RunAction(
        Node(), Sequence::Create(DelayTime::Create(BUTTONS_DELAY), CallFunc::Create([self, target] {
                                     // Both are tested only now, because the screen or the pin may
                                     // have gone during the delay.
                                     if (!self || !target) return;
                                     SceneNode& flyer = *self->plane;
                                     // The plane joins the pin's parent first, so that the pin's
                                     // anchored position means the same point for both.
                                     flyer.SetParent(target->Parent(), Keep::Local);
                                     flyer.SetAnchoredPosition(target->AnchoredPosition() + PLANE_START);
                                     flyer.SetLocalAngle(PLANE_ANGLE);
                                     flyer.SetActive(true);
                                     // The pins were sorted earlier; as last sibling the plane is
                                     // drawn over them.
                                     flyer.SetAsLastSibling();
                                     SceneNodeExt::RunAction(
                                         flyer,
                                         Sequence::Create(MoveBy::Create(PLANE_SECONDS, Vec3(-PLANE_START, 0), true),
                                                          Active::Create(false), CallFunc::Create([self, target] {
                                                              if (self) self->OnPlaneArrived(target);
                                                          })));
                                 })));
}

void UIWorld::OnPlaneArrived(const Ref<SceneNode>& place) {
    // The place greets the plane.
    if (place) {
        SceneNodeExt::RunAction(*place,
                                Sequence::Create(ScaleTo::Create(ARRIVAL_PULSE_SECONDS, Vec3(ARRIVAL_PULSE_SCALE)),
                                                 ScaleTo::Create(ARRIVAL_PULSE_SECONDS, Vec3(1))));
    }
    // Outside the test on purpose: the checks must run even when the pin has gone.
    CheckInitializeGame();
}

void UIWorld::ShowButtons() {
    if (buttonsShown) return;
    // Set before the slide starts. The slide is relative and takes back the offset from Start, so
    // a second one would lift the buttons by another BUTTONS_SLIDE.
    buttonsShown = true;
    const Ref<UIWorld> self(this);
    SceneNodeExt::RunAction(
        *mainButtons,
        Sequence::Create(EaseBackOut::Create(MoveBy::Create(0.45f, Vec3(0, BUTTONS_SLIDE, 0), true), 1.2f),
                         CallFunc::Create([self] {
                             if (self) self->OnMainButtonShowDone();
                         })));
}

// Runs at the end of the slide and is also a scene handler, so it can be called more than once; it
// only sets states and counts nothing.
void UIWorld::OnMainButtonShowDone() {
    if (extraBonusTimer) {
        extraBonusTimer->Node().SetActive(true);
        // Paints the current countdown at once instead of leaving it to the next Update.
        extraBonusTimer->ForceUpdateState();
    }
    if (tempRemoveAdsTimer) tempRemoveAdsTimer->SetTimer();
    newPacksEntry->SetActive(true);
}

// The hint's delay, the plane's arrival and the map without pins all lead here; the flag lets the
// checks through once and turns later calls away.
void UIWorld::CheckInitializeGame() {
    if (!*initializeGame) return;
    *initializeGame = false;
    if (dailyToday) dailyToday->ShowTodayPhoto();
    if (notifyContinue) notifyContinue->CheckNotifyContinue();
}

// Reached through a pin's callback, after PlaceMark has dropped clicks that were really drags.
void UIWorld::OpenPack(const ConfigPacksPtr& pack) {
    Road::OpenPictureSet(pack, NavigationKey::WORLD, *loadingConfig, Road::TableTiming::Timed);
}

// The event is logged before the scene changes; a null `event` changes the scene without logging.
void UIWorld::ChangeScene(const std::string& scene, const char* event) {
    if (event) LogEventService::LogEvent(event);
    Road::ChangeScene(scene);
}

void UIWorld::OnShowCoinStore() {
    LogEventService::LogEvent("click_coin_store");
    Road::ShowCoinStore();
}

void UIWorld::OnClickHistory() {
    ChangeScene("Mine", "click_mine");
}

void UIWorld::OnClickSettings() {
    if (settingMenu) settingMenu->SetActive(true);
}

void UIWorld::OnClickMore() {
    // Start shows the guide only when it reads exactly 1, and it counts up from 1000 after this.
    PrefsStore::SetInt("GuideMore", 1000);
    ChangeScene("PuzzleStore", "click_store");
}

void UIWorld::OnClickCreate() {
    ChangeScene("Create", "click_create");
}

void UIWorld::OnClickBonus() {
    ChangeScene("Bonus", "click_bonus");
}

void UIWorld::OnClickDaily() {
    ChangeScene("Daily", "click_daily");
}

void UIWorld::OnClickLevel() {
    ChangeScene("LevelStamp", "click_level");
}

void UIWorld::OnClickNewPacks() {
    ChangeScene("NewPacks", "click_new_packs");
}

void UIWorld::OnClickBlockPuzzle() {
    Road::EnterBlockPuzzleGame();
}
