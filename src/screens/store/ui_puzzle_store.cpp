/*
 * Runs the pack store: Start builds the strip of tabs, and a click on a tab comes back through
 * clickEvent to refreshList, which rebuilds the grid. The current tab's index lives in
 * GlobalStore, while each tab's scroll position is saved in PrefsStore under its index. Start does
 * not fill the grid itself; it schedules selectCurrentTab, which clicks the remembered tab.
 * Positions are saved when the tab changes, on the way back and when the component is disabled.
 */
#include "screens/store/ui_puzzle_store.h"

#include <fmt/format.h>

#include "actions/composites.h"
#include "actions/instants.h"
#include "actions/scene_node_ext.h"
#include "actions/transform_actions.h"
#include "content/config_packs.h"
#include "content/download_manager.h"
#include "content/loading_mark.h"
#include "content/local_tables.h"
#include "core/global_store.h"
#include "engine/assets.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "platform/prefs_store.h"
#include "screens/grid_cells.h"
#include "screens/road/change_scene.h"
#include "screens/store/pack_lists.h"
#include "screens/store/pack_tile.h"
#include "screens/store/ui_puzzle_store_tab_button.h"
#include "services/analytics_service.h"
#include "ui/back_swipe_ops.h"
#include "ui/utils.h"

namespace {

// Tab 2 is kept under "puzzle_store_scroll_pos_2": the key follows the place in the strip, not the
// tab's name.
std::string ScrollKey(int tab) {
    return fmt::format("puzzle_store_scroll_pos_{}", tab);
}

}  // namespace

void UIPuzzleStore::Describe(Schema<UIPuzzleStore>& schema) {
    schema.Field("tabScrollRect", &UIPuzzleStore::tabScrollRect);
    schema.Field("tabContent", &UIPuzzleStore::tabContent);
    schema.Field("templateTabButton", &UIPuzzleStore::templateTabButton);
    schema.Field("puzzleStoreListContent", &UIPuzzleStore::puzzleStoreListContent);
    schema.Field("templatePack", &UIPuzzleStore::templatePack);
    schema.Field("scroller", &UIPuzzleStore::scroller);
    schema.Field("textCoin", &UIPuzzleStore::textCoin);
    schema.Field("loadingMark", &UIPuzzleStore::loadingMark);
    schema.Field("arrow", &UIPuzzleStore::arrow);
    schema.Field("emptyState", &UIPuzzleStore::emptyState);
    schema.Handler("OnClickBack", &UIPuzzleStore::OnClickBack);
    schema.Handler("OnClickCoinStore", &UIPuzzleStore::OnClickCoinStore);
}

void UIPuzzleStore::Start() {
    using namespace Actions;
    BackSwipeOps::Ensure(Node(), this, [this] { OnClickBack(); });
    LocalTables::EnsurePacks();
    // Until the first refreshList there is no grid position worth saving, and this flag holds the
    // saving back.
    initList = false;
    tabButtons.clear();
    loadingMark->Node().SetActive(false);
    showArrow = PrefsStore::GetInt("ShowScrollArraw", 1) == 1;
    arrow->SetActive(showArrow);
    if (showArrow) {
        // Cleared as soon as the arrow is shown, so the next visit starts without it. Saved
        // preferences hold the key in this spelling, so it has to stay the same here and in the
        // read above.
        PrefsStore::SetInt("ShowScrollArraw", 0);
        // The arrow moves down and up by the same distance, half a second each way, so each round
        // ends where it began and the arrow does not drift.
        SceneNodeExt::RunAction(
            *arrow, Repeat::Create(Sequence::Create(MoveBy::Create(ARROW_HALF_SECONDS, {0, -ARROW_BOB, 0}, true),
                                                    MoveBy::Create(ARROW_HALF_SECONDS, {0, ARROW_BOB, 0}, true)),
                                   -1));
    }
    if (GlobalStore::Instance) {
        GlobalStore::Instance->AddCoinListener(*textCoin);
        GlobalStore::Instance->CoinAwardFlyTarget = textCoin->Node().Parent();
    }
    const std::vector<ConfigPacksPtr> packs = ConfigPacks::GetAllConfigs();
    const std::vector<std::string> tabs = PackLists::StoreTabs(packs);
    emptyState->SetActive(tabs.empty());
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        UIPuzzleStoreTabButton& button = Instantiate(*templateTabButton, &*tabContent);
        button.Node().SetActive(true);
        button.Node().SetLocalScale(1);
        button.SetTabName(tabs[i]);
        button.index = static_cast<int>(i);
        // The callback holds a Ref and checks it, so a click that comes after the store has gone
        // does nothing.
        const Ref<UIPuzzleStore> self(this);
        button.clickEvent = [self](const std::string& name, int index) {
            if (self) self->refreshList(name, index);
        };
        tabButtons.emplace_back(button);
    }
    Utils::BindAllButtonClickSound(Node());
    Utils::CheckAllFontOutlineSize(Node());
    const Ref<UIPuzzleStore> self(this);
    // The selection runs after SELECT_DELAY, outside Start.
    SceneNodeExt::RunAction(Node(), Sequence::Create(DelayTime::Create(SELECT_DELAY), CallFunc::Create([self] {
                                                         if (self) self->selectCurrentTab();
                                                     })));
}

// Selects through the button's own OnClick, so that the look, the analytics event and the grid
// change together. An index outside the strip, as when there are now fewer tabs than before, falls
// back to the first tab.
void UIPuzzleStore::selectCurrentTab() {
    if (tabButtons.empty()) return;
    const int index = GlobalStore::Instance->puzzleStoreCurrentTabIndex;
    if (index >= 0 && index < static_cast<int>(tabButtons.size())) {
        // Brings the remembered tab into view.
        Scenes::UpdateLayouts();
        const float contentWidth = tabContent->Size().x;
        const float viewWidth = tabScrollRect->Viewport().Size().x;
        // A strip that fits needs no scrolling, and the check also keeps the divisor below above
        // zero.
        if (contentWidth > viewWidth) {
            const SceneNode& button = tabButtons[static_cast<std::size_t>(index)]->Node();
            const float centre = button.AnchoredPosition().x + tabContent->Size().x * tabContent->Pivot().x;
            // Puts the button's centre in the middle of the view as far as the ends allow: with
            // content 1000 wide and a view of 400, a centre at 500 gives (500 - 200) / 600 = 0.5,
            // and one at 100 is clamped to 0.
            const float share = std::clamp((centre - viewWidth / 2) / (contentWidth - viewWidth), 0.0f, 1.0f);
            tabScrollRect->SetNormalizedPosition({share, 0});
        }
        tabButtons[static_cast<std::size_t>(index)]->OnClick();
    } else {
        tabButtons.front()->OnClick();
    }
}

void UIPuzzleStore::refreshList(const std::string& tabName, int index) {
    GlobalStore& store = *GlobalStore::Instance;
    // A second tap on the shown tab changes nothing. The child count matters on entry, when the
    // remembered index already equals the clicked one but the grid is still empty.
    if (index == store.puzzleStoreCurrentTabIndex && puzzleStoreListContent->ChildCount() > 0) return;
    // Must come before the tiles go and the index changes: later, the position would be measured
    // on an emptied grid and filed under the new tab.
    if (initList) SaveScrollPosition();
    initList = true;
    // The old tab's thumbnails are no longer wanted; the new tab's go first.
    if (DownloadManager::Instance) DownloadManager::Instance->FlushAll();
    for (SceneNode* tile : puzzleStoreListContent->Children()) tile->DestroyImmediate();
    Assets::ReleaseUnused();
    store.puzzleStoreCurrentTabIndex = index;

    const Vec2 cell = GridCells::CellSize(scroller->Node().Size().x, Node().Size().x, templatePack->Node().Size());
    if (auto* grid = puzzleStoreListContent->Get<GridLayout>()) grid->SetCellSize(cell);
    std::vector<PackTile*> tiles;
    for (const ConfigPacksPtr& pack : PackLists::TabPacks(ConfigPacks::GetAllConfigs(), tabName)) {
        UIPuzzleStoreListRowItem& tile = Instantiate(*templatePack, &*puzzleStoreListContent);
        tile.Node().SetActive(true);
        tile.SetItem(pack, loadingMark);
        tile.Node().SetSize(cell);
        tiles.push_back(&tile);
    }
    // The newest request is served first, so the top of the grid arrives first.
    for (auto tile = tiles.rbegin(); tile != tiles.rend(); ++tile) (*tile)->StartLoad();
    Utils::BindAllButtonClickSound(*puzzleStoreListContent);
    // The content needs its new size before a position can be set as a share of it. A tab without
    // a saved position opens at 1, the top.
    Scenes::UpdateLayouts();
    scroller->SetNormalizedPosition({0, PrefsStore::GetFloat(ScrollKey(index), 1)});
}

void UIPuzzleStore::Update(float /*seconds*/) {
    // The arrow hides in the last 5 percent of the range and comes back when the player scrolls up
    // again, since showArrow stays set for the whole visit.
    if (showArrow) arrow->SetActive(scroller->NormalizedPosition().y > ARROW_HIDES_BELOW);
}

void UIPuzzleStore::SaveScrollPosition() const {
    // When the scene goes, the scroll view may have gone before this.
    if (!scroller || !GlobalStore::Instance || GlobalStore::Instance->puzzleStoreCurrentTabIndex < 0) return;
    PrefsStore::SetFloat(ScrollKey(GlobalStore::Instance->puzzleStoreCurrentTabIndex),
                         scroller->NormalizedPosition().y);
}

void UIPuzzleStore::OnDisable() {
    // Covers the ways out that do not pass through OnClickBack; initList keeps a grid that was
    // never filled from overwriting the saved position.
    if (initList) SaveScrollPosition();
}

void UIPuzzleStore::OnClickBack() {
    SaveScrollPosition();
    Road::ChangeScene("World");
}

void UIPuzzleStore::OnClickCoinStore() {
    AnalyticsService::LogEvent("click_coin_store");
    Road::ShowCoinStore();
}
