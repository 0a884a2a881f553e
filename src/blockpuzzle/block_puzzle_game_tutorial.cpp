// The guided first visit, as the controller runs it.
#include "actions/composites.h"
#include "actions/instants.h"
#include "actions/scene_node_ext.h"
#include "actions/transform_actions.h"
#include "actions/value_actions.h"
#include "blockpuzzle/block_puzzle_game.h"
#include "blockpuzzle/candidate_box.h"
#include "blockpuzzle/tutorial_classic.h"
#include "engine/widgets/image.h"
#include "screens/road/change_scene.h"

namespace {

using namespace Actions;

constexpr float HAND_FADE_SECONDS = 0.2f;
constexpr float HAND_MOVE_SECONDS = 1;

}  // namespace

// Null outside the tutorial. The index is used unchecked, so IsInTutorial has to be true only
// while it points into the list.
TutorialBase* BlockPuzzleGame::CurrentTutorial() const {
    return IsInTutorial() ? tutorials[curTutorIdx].Get() : nullptr;
}

// The index starts at -1, so the first call opens step 0. With three steps, the fourth call finds
// none left, sets the index back to -1 and loads the scene anew.
void BlockPuzzleGame::OnNextTutorial() {
    ++curTutorIdx;
    boardBG8x8->SetActive(true);
    boardHighlightRoot = boardHighlightRoot8x8;
    if (curTutorIdx < static_cast<int>(tutorials.size())) {
        model->SetTutorial(true);
        if (curTutorIdx > 0) tutorials[curTutorIdx - 1]->Node().SetActive(false);
        tutorials[curTutorIdx]->Node().SetActive(true);
        tutorials[curTutorIdx]->Create();
        return;
    }
    curTutorIdx = -1;
    Road::ChangeScene("BlockPuzzleGame");
}

// Gives the model and the box the same piece, so that the rules and the screen agree; an index
// without a box changes neither.
void BlockPuzzleGame::CreateNewShape(int boxIdx, int shapeIdx, int spriteIdx) {
    CandidateBox* box = GetCandidateBox(boxIdx);
    if (!box) return;
    model->SetBoxPiece(boxIdx, BlockGame::Piece{shapeIdx, spriteIdx});
    box->CreateNewShape(shapeIdx, spriteIdx);
}

void BlockPuzzleGame::ShowGuideHandMove(Vec3 start, Vec3 target) {
    // A loop stopped halfway through a fade leaves the hand partly transparent, so its colour is
    // set afresh.
    if (auto* image = guideHand->Get<Image>()) image->SetColor(WHITE);
    SceneNodeExt::StopAllActions(guideHand);
    guideHand->SetActive(true);
    guideHand->SetPosition(start);
    // Each round takes 0.2 + 1 + 0.2 = 1.4 s; the move of zero length returns the hand to the
    // start while it is faded out.
    SceneNodeExt::RunAction(
        guideHand, Repeat::Create(Sequence::Create(MoveTo::Create(0, start, false), FadeIn::Create(HAND_FADE_SECONDS),
                                                   MoveTo::Create(HAND_MOVE_SECONDS, target, false),
                                                   FadeOut::Create(HAND_FADE_SECONDS)),
                                  Repeat::FOREVER));
}

void BlockPuzzleGame::HideGuideHand() {
    guideHand->SetActive(false);
    SceneNodeExt::StopAllActions(guideHand);
}
