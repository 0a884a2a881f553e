#include "app/component_list.h"

#include "actions/action_manager.h"
#include "blockpuzzle/block.h"
#include "blockpuzzle/block_puzzle_game.h"
#include "blockpuzzle/candidate_box.h"
#include "blockpuzzle/res_cache.h"
#include "blockpuzzle/shape.h"
#include "blockpuzzle/tutorial_classic.h"
#include "blockpuzzle/ui_block_message_box.h"
#include "blockpuzzle/ui_dialog_game_over.h"
#include "blockpuzzle/ui_dialog_game_over_rank_item.h"
#include "blockpuzzle/ui_dialog_game_pause.h"
#include "blockpuzzle/ui_dialog_notify_use_magnet.h"
#include "blockpuzzle/ui_theme_switcher.h"
#include "engine/scene/schema.h"

void RegisterGameComponents() {
    RegisterComponent<Actions::ActionManager>("ActionManager");
    RegisterComponent<Block>("Block");
    RegisterComponent<BlockMessageBox>("BlockMessageBox");
    RegisterComponent<BlockPuzzleGame>("BlockPuzzleGame");
    RegisterComponent<CandidateBox>("CandidateBox");
    RegisterComponent<ResCache>("ResCache");
    RegisterComponent<Shape>("Shape");
    RegisterComponent<TutorialClassic_1>("TutorialClassic_1");
    RegisterComponent<TutorialClassic_2>("TutorialClassic_2");
    RegisterComponent<TutorialClassic_3>("TutorialClassic_3");
    RegisterComponent<UIDialogGameOver>("UIDialogGameOver");
    RegisterComponent<UIDialogGameOverRankItem>("UIDialogGameOverRankItem");
    RegisterComponent<UIDialogGamePause>("UIDialogGamePause");
    RegisterComponent<UIDialogNotifyUseMagnet>("UIDialogNotifyUseMagnet");
    RegisterComponent<UIThemeSwitcher>("UIThemeSwitcher");
}
