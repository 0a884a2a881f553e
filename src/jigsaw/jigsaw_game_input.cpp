// The controller's part in a finger on a piece: lifting it out of the tray, carrying a group, a tap that turns it and
// a press that sees through the locked pieces.

#include "actions/composites.h"
#include "actions/instants.h"
#include "actions/scene_node_ext.h"
#include "actions/value_actions.h"
#include "core/global_store.h"
#include "core/saved_game_data.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "jigsaw/board_ops.h"
#include "jigsaw/jigsaw_game.h"
#include "jigsaw/shard.h"
#include "jigsaw/tray_commands.h"
#include "services/analytics_service.h"

namespace {

// The turn is over well before the blocker of TURN_BLOCK_SECONDS goes, so a second tap, which
// OnPieceTapped refuses while input is blocked, cannot start from a half-turned group.
constexpr float TURN_SECONDS = 0.1f;
constexpr float TURN_BLOCK_SECONDS = 0.2f;
constexpr float GROW_OUT_OF_TRAY_SECONDS = 0.2f;

}  // namespace

// A press on a locked piece only starts the clock of a hold. A press on any other piece sets
// rotating, without which the tap that may follow turns nothing.
void JigsawGame::OnPiecePressed(int index) {
    if (model->Piece(index).placement == Placement::Locked) {
        holdingLockedSince = appClock;
    } else {
        rotating = true;
    }
}

// MakeFixedShardsTransparent(false) also clears seeThrough, so a further release does not start
// the fade back again. The value -1 means that no locked piece is held.
void JigsawGame::OnPieceReleasedFinger(int) {
    if (seeThrough) MakeFixedShardsTransparent(false);
    holdingLockedSince = -1;
}

// Only a group lying loose on the board turns. Pieces in the tray, under a finger or locked ignore
// the tap, and so does each piece of a puzzle played without rotation.
void JigsawGame::OnPieceTapped(int index) {
    const BoardPiece& piece = model->Piece(index);
    if (piece.placement != Placement::Loose || !rotating || photoDone || InputBlocked()) return;
    if (!GlobalStore::Instance->AllowRotate()) return;
    TurnGroupByTap(index);
}

void JigsawGame::TurnGroupByTap(int index) {
    ShowInputBlocker(TURN_BLOCK_SECONDS);
    // The model takes the turned places at once, so a save during the animation keeps the group as it will lie.
    std::vector<int> members = model->Group(index);
    // The starting places are copied before TurnGroup changes the model. Each step below works
    // from them and not from the step before, so rounding errors do not add up.
    std::vector<Vec2> from;
    for (const int member : members) from.push_back(model->Piece(member).position);
    const Vec2 pivot = model->Piece(index).position;
    const float startAngle = float(model->Piece(index).angle);
    TurnGroup(*model, index);
    // Each node goes round the tapped piece's centre: at 90 degrees the cosine is 0 and the sine
    // 1, so an offset of (10, 0) becomes (0, 10). The tapped piece has the offset (0, 0) and turns
    // on the spot.
    auto step = ::Bind(this, [this, members, from, pivot, startAngle](float degrees) {
        const float radians = glm::radians(degrees);
        const float c = std::cos(radians), s = std::sin(radians);
        for (size_t k = 0; k < members.size(); ++k) {
            Shard* shard = PieceNode(members[k]);
            if (!shard) continue;
            const Vec2 offset = from[k] - pivot;
            shard->Node().SetLocalPosition(
                Vec3(pivot + Vec2{offset.x * c - offset.y * s, offset.x * s + offset.y * c}, 0));
            // One angle serves the whole group, which relies on joined pieces having the same
            // turn.
            shard->Node().SetLocalAngle(startAngle + degrees);
        }
    });
    // The nodes must take the model's exact places first, because OnDropShardOnBoard reads the
    // places back from the nodes into the model.
    auto done = ::Bind(this, [this, index] {
        PlaceGroupNodes(index);
        OnDropShardOnBoard(index);
    });
    Actions::SceneNodeExt::RunAction(
        &PieceNode(index)->Node(),
        Actions::Sequence::Create(Actions::Numberic::Create(TURN_SECONDS, 0, 90, std::function<void(float)>(step)),
                                  Actions::CallFunc::Create(done)));
}

// While more than one finger is down this returns true without touching dragging, so OnPieceDrag
// and OnPieceEndDrag pass over a piece whose drag was not begun here. One piece is dragged at a
// time: another is refused until dragging is reset.
bool JigsawGame::OnPieceBeginDrag(int index, PointerEvent& event) {
    if (boardOps->TouchCount() > 1) return true;
    const BoardPiece& piece = model->Piece(index);
    if (piece.placement == Placement::Locked || dragging || photoDone) return false;
    BlockRotating();
    dragging = index;
    SceneNode& node = PieceNode(index)->Node();
    if (piece.InTray()) {
        // A drag that starts in the tray may be meant to scroll it, so the piece keeps its slot
        // and its placement for now, and OnPieceDrag decides when it leaves.
        dragFromTray = true;
        scrollViewCandidate->OnBeginDrag(event);
    } else {
        dragFromTray = false;
        for (const int member : model->Group(index)) {
            if (Shard* shard = PieceNode(member)) {
                // A slide still running from the last drop aims at a place in the board's frame.
                // Left alive, it would pull the piece away from the finger once the node hangs in
                // the drag layer.
                Actions::SceneNodeExt::StopAllActions(&shard->Node());
                shard->Node().SetParent(parentWhenDragging.Get(), Keep::World);
            }
        }
        model->SetGroupPlacement(index, Placement::Dragged);
    }
    // The distance between the piece and the finger is kept for the whole drag, so the piece does
    // not jump to centre itself under the finger.
    dragOffset = Vec2(node.Position()) - event.position;
    return true;
}

void JigsawGame::OnPieceDrag(int index, PointerEvent& event) {
    if (boardOps->TouchCount() > 1) return;
    AnalyticsService::SetCustomKey("on_drag", "shard");
    if (dragging != index) return;
    SceneNode& node = PieceNode(index)->Node();
    if (dragFromTray) {
        scrollViewCandidate->OnDrag(event);
        // Half a slot in world units: a slot of 100 at a world scale of 0.5 gives 25. The piece is
        // lifted when the finger has moved further than that up or down, or when the tray, say at
        // the end of its scroll, has let the piece fall behind the finger sideways by more.
        const float half = shardCandidateSize * scrollContent->WorldScale().x / 2;
        const bool lifted = std::abs(event.position.y - event.pressPosition.y) > half ||
                            std::abs(node.Position().x - (event.position.x + dragOffset.x)) > half;
        if (lifted) {
            // The scroll view's drag ends here, before the piece leaves its content. With
            // dragFromTray cleared, OnPieceEndDrag does not end it a second time, and the next
            // event carries the piece freely.
            scrollViewCandidate->OnEndDrag(event);
            TakeOutOfTray(index, GROW_OUT_OF_TRAY_SECONDS);
            dragFromTray = false;
        } else {
            // Until it is lifted the piece follows the finger in height only; its sideways
            // movement comes from the scrolling content.
            node.SetPosition(Vec3(node.Position().x, event.position.y + dragOffset.y, 0));
        }
        return;
    }
    const Vec2 target = ClampInScreen(event.position + dragOffset);
    SceneNode& layer = *parentWhenDragging;
    // The step is measured in the drag layer's frame and added to each member alike, so the group
    // keeps its shape. Only the held piece is clamped to the screen, and the others follow at
    // their distance from it.
    const Vec2 delta = layer.WorldToLocal(target) - layer.WorldToLocal(Vec2(node.Position()));
    for (const int member : model->Group(index)) {
        if (Shard* shard = PieceNode(member)) {
            SceneNode& memberNode = shard->Node();
            memberNode.SetLocalPosition(Vec3(Vec2(memberNode.LocalPosition()) + delta, 0));
        }
    }
    // The model follows in the board's frame, so that a save under the finger keeps the group where it is.
    model->MoveGroupTo(index, boardNode->WorldToLocal(target));
}

void JigsawGame::OnPieceEndDrag(int index, PointerEvent& event) {
    if (dragging != index) return;
    // This must come before UpdateLayout, which passes over the dragged piece and would leave it
    // out of its slot.
    dragging.reset();
    if (dragFromTray) {
        dragFromTray = false;
        scrollViewCandidate->OnEndDrag(event);
        UpdateLayout(false);
        return;
    }
    // Only a single piece can go back to the tray; joined pieces stay on the board wherever they
    // are dropped.
    if (model->Group(index).size() == 1 && CheckForShardBack(index)) return;
    // A release while the blocker shows leaves the group in the drag layer, untested, until it is lifted again.
    if (!InputBlocked()) OnDropShardOnBoard(index);
}

// All locked pieces share transparentMaterial, so one action on the first of them fades the lot.
// Shine uses the same tag, so on any piece the newer effect replaces the older one.
void JigsawGame::MakeFixedShardsTransparent(bool transparent) {
    seeThrough = transparent;
    constexpr float FADE_SECONDS = 0.1f;
    constexpr float SEE_THROUGH = 0.3f;
    bool first = true;
    for (int i = 0; i < model->Count(); ++i) {
        if (model->Piece(i).placement != Placement::Locked) continue;
        Shard* shard = PieceNode(i);
        if (!shard) continue;
        SceneNode* node = &shard->Node();
        if (transparent) {
            shard->GetImage().SetMaterial(transparentMaterial);
            if (!first) continue;
            transparentMaterial->SetFloat("_Transparent", 1);
            Actions::SceneNodeExt::ReplaceAction(
                node, Shard::EFFECT_TAG,
                Actions::Numberic::Create(FADE_SECONDS, 1, SEE_THROUGH, [material = transparentMaterial](float value) {
                    material->SetFloat("_Transparent", value);
                }));
        } else {
            // Each piece needs its own way back to the normal material, and takes it only after
            // the fade, so the picture does not jump. The image may be gone by then, hence the
            // test.
            auto back = Actions::CallFunc::Create([image = Ref<Image>(&shard->GetImage()), material = pieceMaterial] {
                if (image) image->SetMaterial(material);
            });
            // The fade back starts from the material's present value: a finger lifted when it
            // stands at 0.65 goes from 0.65 to 1, not from 0.3.
            Actions::ActionPtr fade =
                first
                    ? Actions::ActionPtr(Actions::Numberic::Create(
                          FADE_SECONDS, transparentMaterial->GetFloat("_Transparent"), 1,
                          [material = transparentMaterial](float value) { material->SetFloat("_Transparent", value); }))
                    : Actions::ActionPtr(Actions::DelayTime::Create(FADE_SECONDS));
            Actions::SceneNodeExt::ReplaceAction(node, Shard::EFFECT_TAG, Actions::Sequence::Create(fade, back));
        }
        first = false;
    }
}
