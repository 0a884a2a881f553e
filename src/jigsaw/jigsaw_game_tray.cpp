// The tray under the board: its rows of slots, and pieces going in and out of it.

#include <algorithm>

#include "actions/scene_node_ext.h"
#include "actions/transform_actions.h"
#include "core/global_store.h"
#include "core/saved_game_data.h"
#include "engine/widgets/scroll_view.h"
#include "jigsaw/jigsaw_game.h"
#include "jigsaw/shard.h"
#include "jigsaw/tray_layout.h"
#include "platform/device.h"
#include "platform/log.h"
#include "services/analytics_service.h"
#include "services/log_event_service.h"
#include "ui/android_utils.h"

namespace {

constexpr float LAYOUT_SECONDS = 0.2f;
constexpr int LAYOUT_TAG = 10001;  // A piece's slide to its slot, which a newer layout replaces.

}  // namespace

// A stored count outside the range is pulled into it, so 0 still shows one row and UpdateLayout
// has at least one to fill.
int JigsawGame::ShownRows() const {
    return std::clamp(GlobalStore::Instance->CandidateRowCount(), 1, maxTrayRows);
}

float JigsawGame::TrayOffset() const {
    // The leading :: is needed to reach the free function, which this method's own name hides.
    return ::TrayOffset(ShownRows(), GlobalStore::Instance->CandidateShardSizeLevel(), shardCandidateSize);
}

// Call this after each change to the rows: it evens them out, sends each piece to the slot of its
// row and place, and fits the width of the scrolled content.
void JigsawGame::UpdateLayout(bool immediate) {
    const int shown = ShownRows();
    BalanceRows(rows, shown);
    // Only pieces that are or will be in sight slide; the others jump, so a long tray costs no more than a short one.
    const Rect sight = scrollViewCandidate->Viewport().WorldBounds();
    const float reach = shardCandidateSize * scrollContent->WorldScale().x;
    // The viewport is widened by one slot on each side: with a reach of 80, a view from 0 to 600
    // counts as -80 to 680, so a piece just past the edge still slides in.
    const Rect wide{sight.x - reach, sight.y - reach, sight.width + 2 * reach, sight.height + 2 * reach};
    for (int r = 0; r < shown; ++r) {
        for (int i = 0; i < int(rows[r].size()); ++i) {
            Shard* shard = PieceNode(rows[r][i]);
            // A piece dragged inside the tray is still in its row, so its slot stays open while
            // the finger holds it.
            if (!shard || dragging == rows[r][i]) continue;
            const Vec3 slot(TraySlotCentre(i, r, shardCandidateSize), 0);
            const bool seen = wide.Contains(Vec2(shard->Node().Position())) ||
                              wide.Contains(scrollContent->ToWorld().Point(Vec2(slot)));
            if (immediate || !seen) {
                // An older slide would otherwise go on and carry the piece away from the slot it
                // has just been put in.
                Actions::SceneNodeExt::StopAllActionsByTagId(&shard->Node(), LAYOUT_TAG);
                shard->Node().SetLocalPosition(slot);
            } else {
                Actions::SceneNodeExt::ReplaceAction(&shard->Node(), LAYOUT_TAG,
                                                     Actions::MoveTo::Create(LAYOUT_SECONDS, slot, true));
            }
        }
    }
    if (const auto width = TrayContentWidth(rows, shown, shardCandidateSize, boardArea.width)) {
        scrollContent->SetSize({*width, scrollContent->Size().y});
    }
}

void JigsawGame::ShuffleCandidates() {
    ShuffleTray(rows, ShownRows());
    UpdateLayout(true);
}

void JigsawGame::RemoveFromTray(int index, bool immediate) {
    for (auto& row : rows) {
        if (auto found = std::find(row.begin(), row.end(), index); found != row.end()) {
            row.erase(found);
            // A piece stands in one row at most, so the search ends at the first find. The layout
            // then closes the gap.
            break;
        }
    }
    UpdateLayout(immediate);
}

// This sets the placement, parent and scale but does not touch the rows. The caller sees that the
// piece stands in one and calls UpdateLayout, as CheckForShardBack does.
void JigsawGame::PutIntoTray(int index, bool immediate) {
    model->Piece(index).placement = Placement::Tray;
    SceneNode& node = PieceNode(index)->Node();
    if (node.Parent() != scrollContent.Get()) node.SetParent(scrollContent.Get(), Keep::World);
    // A piece of 150 units in a slot of 90 is shown at a scale of 0.6.
    const Vec3 scale(shardCandidateSize / ShardSize());
    if (immediate) {
        node.SetLocalScale(scale);
    } else {
        Actions::SceneNodeExt::RunAction(&node, Actions::ScaleTo::Create(LAYOUT_SECONDS, scale));
    }
}

void JigsawGame::TakeOutOfTray(int index, float seconds) {
    // The piece leaves its row first, so that the layout run here gives it no new slide. Older
    // ones are stopped below, as they aim at places in the tray's content.
    RemoveFromTray(index, false);
    SceneNode& node = PieceNode(index)->Node();
    Actions::SceneNodeExt::StopAllActions(&node);
    node.SetParent(parentWhenDragging.Get(), Keep::World);
    model->Piece(index).placement = Placement::Dragged;
    // The model gets the place in the board's frame at once, so a save before the next drag event
    // does not keep an old one.
    model->Piece(index).position = boardNode->WorldToLocal(Vec2(node.Position()));
    if (seconds > 0) {
        Actions::SceneNodeExt::RunAction(&node, Actions::ScaleTo::Create(seconds, Vec3(1)));
    } else {
        node.SetLocalScale(1);
    }
    guideDrag->SetActive(false);
}

bool JigsawGame::CheckForShardBack(int index) {
    if (model->Piece(index).InTray()) return false;
    SceneNode& node = PieceNode(index)->Node();
    const Vec2 at = scrollContent->WorldToLocal(Vec2(node.Position()));
    const std::optional<TraySlot> slot = TraySlotUnder(at, ShownRows(), shardCandidateSize);
    if (!slot) return false;
    std::vector<int>& row = rows[slot->row];
    // A piece dropped beyond the end of a row is added at its end: slot 7 over a row of three
    // gives min(7, 3) = 3.
    row.insert(row.begin() + std::min<size_t>(slot->index, row.size()), index);
    PutIntoTray(index, false);
    UpdateLayout(false);
    return true;
}

void JigsawGame::OnUpdateCandidateShardSize() {
    // A level that has no slot size leaves the present size in force.
    if (const auto slot = TraySlotSize(GlobalStore::Instance->CandidateShardSizeLevel())) shardCandidateSize = *slot;
    if (model) {
        for (const auto& row : rows) {
            for (const int index : row) PutIntoTray(index, true);
        }
        UpdateLayout(true);
    }
    UpdateCandidatePanelPos();
}

void JigsawGame::UpdateCandidatePanelPos() {
    const Vec2 at = trayPanel->AnchoredPosition();
    // Both heights are worked out from the stored origins and not from where the panel and guide
    // stand now, so repeated calls do not add up.
    trayPanel->SetAnchoredPosition({at.x, originCandidatePanelY - TrayOffset()});
    // The guide points at the tray from just above it, however tall the tray is.
    const Vec2 guide = guideDrag->AnchoredPosition();
    guideDrag->SetAnchoredPosition({guide.x, originGuideY - TrayOffset()});
}

// Each call adds its height to the tray, to viewBottom and to originGuideY on top of what is
// already there, so a repeated call raises them again.
void JigsawGame::MoveUpCandidatePanelForBannerAd() {
    const GlobalStore& store = *GlobalStore::Instance;
    if (store.RemoveAds() || store.HideBannerAds) return;
    const float pixelsPerUnit = screenRectTransform->WorldScale().y;
    // The scale is used to turn pixels into units, so a screen without a usable one is left as it
    // is.
    if (pixelsPerUnit <= 0) return;
    const float dpi = Device::Dpi();
    int barPixels = 0;
    try {
        if (AndroidUtils::Instance) barPixels = AndroidUtils::Instance->GetNavigationBarHeight();
    } catch (const std::exception& error) {
        // If the bar's height cannot be read it stays 0, and the tray is raised for the banner
        // alone.
        AnalyticsService::LogException(error);
    }
    const float banner = BannerSpace(dpi, 0, pixelsPerUnit);
    const float moveUp = BannerSpace(dpi, float(barPixels), pixelsPerUnit);
    Log::Debug("banner height: {} dpi: {} bar: {} moveUp: {}", banner, dpi, float(barPixels) / pixelsPerUnit, moveUp);
    trayPanel->SetSize(trayPanel->Size() + Vec2(0, moveUp));
    // The board's area and the drag guide keep clear of the taller tray.
    viewBottom->SetAnchoredPosition(viewBottom->AnchoredPosition() + Vec2(0, moveUp));
    // The origin is moved and not the guide itself, because UpdateCandidatePanelPos sets the guide
    // from the origin.
    originGuideY += moveUp;
    UpdateCandidatePanelPos();
}

void JigsawGame::OnSwitchCandidateRowCount(bool twoRows) {
    // The rows are merged before the count changes, so no piece stays behind in a second row that
    // is no longer shown.
    MergeRows(rows);
    GlobalStore::Instance->SetCandidateRowCount(twoRows ? 2 : 1);
    UpdateLayout(true);
    UpdateCandidatePanelPos();
    LogEventService::LogEvent("change_row_count");
}

void JigsawGame::OnSwitchCandidateShardSize() {
    GlobalStore& store = *GlobalStore::Instance;
    // The level wraps round: with three levels, 2 is followed by 0. It must be stored before
    // OnUpdateCandidateShardSize, which reads it back from the store.
    store.SetCandidateShardSizeLevel((store.CandidateShardSizeLevel() + 1) % traySizeLevels);
    LogEventService::LogEvent("change_shard_size");
    OnUpdateCandidateShardSize();
}
