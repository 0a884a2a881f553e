/*
 * Stages one guided move on the block board. `Create` clears the board, lays the step's preset
 * blocks and deals its one piece into box 0, then a hand shows the drag. `OnDragShapeBegin` hides
 * that hand, and `CheckAllEmpty` hands over to the game's next step once no box holds a piece.
 */
#include "blockpuzzle/tutorial_classic.h"

#include "actions/scene_node_ext.h"
#include "blockpuzzle/block_puzzle_game.h"
#include "blockpuzzle/candidate_box.h"
#include "blockpuzzle/tutorial_steps.h"

namespace {

constexpr float NEXT_STEP_DELAY = 1.5f;  // Seconds to watch the lines go before the next step.

}  // namespace

void TutorialBase::Describe(Schema<TutorialBase>& schema) {
    schema.Field("game", &TutorialBase::game);
}

template <int Step>
void TutorialClassic<Step>::Describe(Schema<TutorialClassic>& schema) {
    schema.template Inherit<TutorialBase>();
    schema.Field("candidateGroup", &TutorialClassic::candidateGroup);
    schema.Field("highlightGrid", &TutorialClassic::highlightGrid);
}

template <int Step>
void TutorialClassic<Step>::Create() {
    const TutorialStep& step = TutorialSteps()[Step];
    candidateGroup->SetActive(true);
    highlightGrid->SetActive(true);
    game->ClearAllBlocks();
    for (const auto& cell : step.presetCells) game->MakeBlockInBoard(cell.x, cell.y, step.spriteIdx);
    game->CreateNewShape(0, step.shapeIdx, step.spriteIdx);
    // The hand is started from an action rather than inside `Create`, and is left out if box 0 has
    // no candidate by then.
    Actions::SceneNodeExt::RunAfter(&Node(), 0, Bind(this, [this] {
        CandidateBox* box = game->GetCandidateBox(0);
        if (!box) return;
        // The midpoint of tiles (3, 3) and (4, 4), whatever the step's `target` is.
        const Vec3 centre = (game->GetBoardTilePos(3, 3) + game->GetBoardTilePos(4, 4)) * 0.5f;
        game->ShowGuideHandMove(box->Node().Position(), centre);
    }));
}

template <int Step>
void TutorialClassic<Step>::CheckAllEmpty() {
    if (!game->Model().AllBoxesEmpty()) return;
    highlightGrid->SetActive(false);
    Actions::SceneNodeExt::RunAfter(&Node(), NEXT_STEP_DELAY, Bind(this, [this] { game->OnNextTutorial(); }));
}

template <int Step>
void TutorialClassic<Step>::OnDragShapeBegin() {
    game->HideGuideHand();
}

// The member templates are defined in this file, so each step used elsewhere must be instantiated
// here and needs an entry in `TutorialSteps()`.
template class TutorialClassic<0>;
template class TutorialClassic<1>;
template class TutorialClassic<2>;
