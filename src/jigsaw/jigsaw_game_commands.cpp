// The top bar's commands on the tray as a whole: frame first, all in, all out.

#include "actions/composites.h"
#include "actions/instants.h"
#include "actions/scene_node_ext.h"
#include "actions/transform_actions.h"
#include "core/global_store.h"
#include "core/saved_game_data.h"
#include "engine/widgets/image.h"
#include "engine/widgets/toggle.h"
#include "jigsaw/all_in_grid.h"
#include "jigsaw/jigsaw_game.h"
#include "jigsaw/shard.h"
#include "jigsaw/tray_commands.h"

namespace {

constexpr float ALL_IN_MOVE_SECONDS = 0.05f;
// Longer than the move of 0.05 seconds, so the test runs after the nodes have arrived.
constexpr float ALL_IN_TEST_SECONDS = 0.1f;
constexpr float SAVE_AFTER_ALL_IN_SECONDS = 10;

}  // namespace

// Switching on hides the interior pieces and notes them in `listShardStash`; switching off brings
// back exactly those. Once `borderShardAllDone` is set, neither direction does anything.
void JigsawGame::ShowOnlyBorderShards(bool enabled) {
    if (borderShardAllDone || !model) return;
    if (enabled) {
        for (const int index : TakeInteriorPieces(rows, *model)) {
            model->Piece(index).placement = Placement::Stash;
            PieceNode(index)->Node().SetActive(false);
            listShardStash.push_back(index);
        }
        UpdateLayout(false);
        return;
    }
    for (const int index : listShardStash) {
        PieceNode(index)->Node().SetActive(true);
        model->Piece(index).placement = Placement::Tray;
        rows[0].push_back(index);
    }
    // Left filled, the list would add the same pieces to the row a second time at the next switch
    // off.
    listShardStash.clear();
    for (const auto& row : rows) {
        for (const int index : row) PutIntoTray(index, true);
    }
    ShuffleCandidates();
}

void JigsawGame::AllShardsIn() {
    if (!model) return;
    // A copy, taken before the toggle notifies its handler and before both rows are cleared. Its
    // order decides each piece's target below.
    std::vector<int> pieces = rows[0];
    pieces.insert(pieces.end(), rows[1].begin(), rows[1].end());
    toggleRowCount->SetIsOn(false);
    rows[0].clear();
    rows[1].clear();
    const Vec2 lowWorld{borderLeft->Position().x, borderBottom->Position().y};
    const Vec2 highWorld{borderRight->Position().x, borderTop->Position().y};
    // The heights are canvas units, which is the frame the board lies in before its zoom.
    const AllInArea area =
        VisibleAllInArea(boardNode->WorldToLocal(lowWorld), boardNode->WorldToLocal(highWorld), BoardScale(),
                         topPanel->Size().y, trayPanel->Size().y, TrayOffset(), ShardGridSize());
    const int count = int(pieces.size());
    for (int k = 0; k < count; ++k) {
        const int index = pieces[k];
        SceneNode& node = PieceNode(index)->Node();
        Actions::SceneNodeExt::StopAllActions(&node);
        // Keeping the world pose lets the node start its move from where it is seen now, although
        // the target is in the board's frame.
        node.SetParent(boardNode.Get(), Keep::World);
        node.SetLocalScale(1);
        model->Piece(index).placement = Placement::Loose;
        // The model takes the target at once and the node catches up, so a save made during the
        // move already has the final place. The target depends on `k`, the place in the list, not
        // on the piece number.
        model->Piece(index).position = AllInTarget(k, count, area, ShardGridSize());
        Actions::SceneNodeExt::RunAction(
            &node, Actions::MoveTo::Create(ALL_IN_MOVE_SECONDS, Vec3(model->Piece(index).position, 0), true));
    }
    // An empty tray has no last piece: calling back() on an empty vector is undefined. There is
    // then nothing to test or save either.
    if (count > 0) {
        const int last = pieces.back();
        Actions::SceneNodeExt::RunAction(&Node(),
                                         Actions::Sequence::Create(Actions::DelayTime::Create(ALL_IN_TEST_SECONDS),
                                                                   Actions::CallFunc::Create(::Bind(this, [this, last] {
                                                                       CheckShardOnBoard(last);
                                                                       ScheduleSaveGame(SAVE_AFTER_ALL_IN_SECONDS);
                                                                   }))));
    }
    guideDrag->SetActive(false);
}

void JigsawGame::AllShardsOut() {
    if (!model) return;
    // Each piece joins the first row before it is put into the tray, and the shuffle runs once,
    // after the last of them.
    for (const int index : PiecesForAllOut(*model)) {
        rows[0].push_back(index);
        PutIntoTray(index, false);
    }
    ShuffleCandidates();
}
