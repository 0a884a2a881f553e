// A dropped group on the board: kept in range, then, a moment later, tested for a lock and then for a join; the last
// lock completes the picture.

#include "actions/composites.h"
#include "actions/instants.h"
#include "actions/scene_node_ext.h"
#include "actions/transform_actions.h"
#include "actions/value_actions.h"
#include "core/audio_manager.h"
#include "core/global_store.h"
#include "core/saved_game_data.h"
#include "engine/widgets/image.h"
#include "jigsaw/jigsaw_game.h"
#include "jigsaw/shard.h"
#include "jigsaw/snap_rules.h"
#include "jigsaw/tray_commands.h"

namespace {

constexpr float INTO_RANGE_SECONDS = 0.05f;
// Longer than INTO_RANGE_SECONDS, so the slide into range has ended before a lock or join moves
// the nodes again.
constexpr float TEST_AFTER_DROP_SECONDS = 0.1f;
constexpr float SAVE_AFTER_DROP_SECONDS = 10;
constexpr float SAVE_AFTER_JOIN_SECONDS = 1;
constexpr float SHINE_SECONDS = 0.2f;

}  // namespace

// Places pass from the nodes to the model, are brought into range there, and go back to the nodes
// as a slide. The model holds the final places before the slide starts, so a save in between is
// already right.
void JigsawGame::OnDropShardOnBoard(int index) {
    for (const int member : model->Group(index)) {
        if (Shard* shard = PieceNode(member)) {
            SceneNode& node = shard->Node();
            // The change of parent comes before the place is read, because the model keeps
            // positions in the board's frame and the drag layer has its own.
            if (node.Parent() != boardNode.Get()) node.SetParent(boardNode.Get(), Keep::World);
            node.SetLocalScale(1);
            model->Piece(member).position = Vec2(node.LocalPosition());
        }
    }
    // CheckShardOnBoard tests only loose groups, so without this the dropped group would never
    // lock or join.
    model->SetGroupPlacement(index, Placement::Loose);
    const Vec2 target = DropTargetInRange(*model, index);
    model->MoveGroupTo(index, target);
    for (const int member : model->Group(index)) {
        if (Shard* shard = PieceNode(member)) {
            const Vec3 at(model->Piece(member).position, 0);
            Actions::SceneNodeExt::RunAction(&shard->Node(), Actions::MoveTo::Create(INTO_RANGE_SECONDS, at, true));
        }
    }
    // The delay runs on the controller's node, so lifting the piece again, which stops the actions
    // of the piece's own node, does not cancel the test. CheckShardOnBoard therefore looks at the
    // placement afresh when it runs.
    Actions::SceneNodeExt::RunAction(&Node(),
                                     Actions::Sequence::Create(Actions::DelayTime::Create(TEST_AFTER_DROP_SECONDS),
                                                               Actions::CallFunc::Create(::Bind(this, [this, index] {
                                                                   CheckShardOnBoard(index);
                                                                   ScheduleSaveGame(SAVE_AFTER_DROP_SECONDS);
                                                               }))));
}

void JigsawGame::CheckShardOnBoard(int index) {
    // A group lifted, sent to the tray or locked since its drop is tested no more, so nothing locks under a finger
    // and the picture completes once.
    if (photoDone || model->Piece(index).placement != Placement::Loose) return;
    const float tolerance = SnapTolerance(model->Geometry(), GlobalStore::Instance->Magnetic());
    // CheckOnBoard works on the model alone, and the nodes follow through PlaceGroupNodes. From
    // here on the code goes by outcome.piece and not by the index that was dropped.
    const SnapOutcome outcome = CheckOnBoard(*model, index, tolerance);
    if (outcome.kind == SnapOutcome::Kind::Nothing) return;
    PlaceGroupNodes(outcome.piece);
    // Every join and lock is heard and felt, the one that completes the picture too; a restored board is silent.
    if (!loadingGameState && AudioManager::Instance) {
        AudioManager::Instance->PlaySoundOneShot(audioClipRight);
        AudioManager::Instance->VibrateShort();
    }
    if (outcome.kind == SnapOutcome::Kind::Locked) {
        // The last lock leaves at once, with no shine and no save of its own: OnPhotoDone removes
        // the saved board and starts the ending.
        if (model->AllLocked()) {
            OnPhotoDone();
            return;
        }
        if (!loadingGameState) {
            ScheduleSaveGame(SAVE_AFTER_JOIN_SECONDS);
            // A lock lights the region that LockedRegion finds around the piece, while a join
            // below lights only the joined group.
            Shine(LockedRegion(*model, outcome.piece));
        }
    } else {
        if (!loadingGameState) {
            Shine(model->Group(outcome.piece));
            ScheduleSaveGame(SAVE_AFTER_JOIN_SECONDS);
        }
    }
    CheckCandidateBoxEmpty();
}

// The pieces share shineMaterial, so the first one with a node drives the glow from 1 to 1.2 and
// back, 0.2 seconds each way. The others only wait the same 0.4 seconds, and then each returns to
// pieceMaterial.
void JigsawGame::Shine(const std::vector<int>& pieces) {
    if (loadingGameState || !SavedGameData::Flash()) return;
    bool first = true;
    for (const int index : pieces) {
        Shard* shard = PieceNode(index);
        if (!shard) continue;
        shard->GetImage().SetMaterial(shineMaterial);
        auto back = Actions::CallFunc::Create([image = Ref<Image>(&shard->GetImage()), material = pieceMaterial] {
            if (image) image->SetMaterial(material);
        });
        Actions::ActionPtr glow;
        if (first) {
            auto write = [material = shineMaterial](float value) { material->SetFloat("_Shineness", value); };
            glow = Actions::Sequence::Create(Actions::Numberic::Create(SHINE_SECONDS, 1, 1.2f, write),
                                             Actions::Numberic::Create(SHINE_SECONDS, 1.2f, 1, write));
        } else {
            glow = Actions::DelayTime::Create(2 * SHINE_SECONDS);
        }
        Actions::SceneNodeExt::ReplaceAction(&shard->Node(), Shard::EFFECT_TAG, Actions::Sequence::Create(glow, back));
        first = false;
    }
}

// One piece left in any row ends the check. With the rows empty, the border-only view is lifted
// only if listShardStash still holds pieces and FrameIsDone accepts the model, so an empty tray
// alone is not enough.
void JigsawGame::CheckCandidateBoxEmpty() {
    for (const auto& row : rows) {
        if (!row.empty()) return;
    }
    if (!listShardStash.empty() && FrameIsDone(*model)) {
        ShowOnlyBorderShards(false);
        borderShardAllDone = true;
    }
}
