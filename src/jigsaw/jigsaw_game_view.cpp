// The board's area on the screen, its zoom and its pan limits.

#include "core/global_store.h"
#include "core/saved_game_data.h"
#include "engine/scene/scenes.h"
#include "jigsaw/board_ops.h"
#include "jigsaw/board_view_math.h"
#include "jigsaw/jigsaw_game.h"

namespace {

// The smallest zoom as a share of the scale at which the picture fits: a fit of 0.8 lets the board
// shrink to 0.6.
constexpr float MIN_SCALE_OF_FIT = 0.75f;

}  // namespace

void JigsawGame::OnTopPanelSafeAreaDone() {
    SetUpBoardArea();
}

void JigsawGame::SetUpBoardArea() {
    // Brings the layouts up to date first, as the border and view positions are read straight
    // after.
    Scenes::UpdateLayouts();
    SceneNode& frame = *boardNode->Parent();
    const float left = frame.WorldToLocal(Vec2(borderLeft->Position())).x;
    const float right = frame.WorldToLocal(Vec2(borderRight->Position())).x;
    const float top = frame.WorldToLocal(Vec2(viewTop->Position())).y;
    float bottom = frame.WorldToLocal(Vec2(viewBottom->Position())).y;
    // Measured before the one-row case lowers the bottom edge, so the fitting scale is the same
    // with one row or two, while the pan area grows downwards by one slot.
    const float viewHeight = top - bottom;
    if (ShownRows() == 1) bottom -= shardCandidateSize;
    boardArea = {left, bottom, right - left, top - bottom};

    const Vec2 centre{(borderLeft->Position().x + borderRight->Position().x) / 2,
                      (viewTop->Position().y + viewBottom->Position().y) / 2};
    boardNode->SetPosition(centre);
    parentWhenDragging->SetPosition(centre);
    boardNode->SetSize(Vec2(BoardGeometry::pictureSide));
    const float fit = FitScale(right - left, viewHeight, BoardGeometry::pictureSide);
    boardOps->SetScaleRange(fit * MIN_SCALE_OF_FIT, GlobalStore::Instance->BoardMaxScale);
    boardOps->InitScale(fit * startScaleOfFit);
    // Centres the board again, so that it ends there even if setting the scale has moved it.
    boardNode->SetPosition(centre);
}

float JigsawGame::BoardScale() const {
    return boardNode->LocalScale().x;
}

void JigsawGame::OnBoardScale(float scale, SceneNode& centre) {
    const Vec2 about(centre.Position());
    // Taken before the loop, because the first pass overwrites the scale that BoardScale reads.
    // Going from scale 1 to 2, a node 10 units from the centre ends 20 units from it.
    const float ratio = scale / BoardScale();
    for (SceneNode* node : {boardNode.Get(), parentWhenDragging.Get()}) {
        const Vec2 at(node->Position());
        node->SetPosition(about + (at - about) * ratio);
        node->SetLocalScale(Vec3(scale, scale, 1));
    }
}

void JigsawGame::ClampBoardNodeInScreen() {
    const Vec2 at(boardNode->LocalPosition());
    // Both the position and boardArea are in the frame of the board's parent, so SetUpBoardArea
    // must have run first.
    boardNode->SetLocalPosition(ClampBoardPosition(at, BoardScale(), BoardGeometry::pictureSide, boardArea));
}

Vec2 JigsawGame::ClampInScreen(Vec2 world) const {
    const Vec2 low{borderLeft->Position().x, borderBottom->Position().y};
    const Vec2 high{borderRight->Position().x, borderTop->Position().y};
    return ClampIntoRect(world, {low.x, low.y, high.x - low.x, high.y - low.y});
}
