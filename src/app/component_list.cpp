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
#include "core/audio_manager.h"
#include "core/global_store.h"
#include "core/i18n.h"
#include "core/init.h"
#include "engine/scene/schema.h"
#include "screens/settings/ui_setting_menu.h"
#include "services/analytics_service.h"
#include "ui/back_swipe_ops.h"
#include "ui/msg_box.h"
#include "ui/msg_rate_us.h"
#include "ui/multi_language.h"
#include "ui/review.h"
#include "ui/scene_change.h"
#include "ui/ui_manager.h"

void RegisterGameComponents() {
    RegisterComponent<Actions::ActionManager>("ActionManager");
    RegisterComponent<AnalyticsService>("AnalyticsService");
    RegisterComponent<AudioManager>("AudioManager");
    RegisterComponent<BackSwipeOps>("BackSwipeOps");
    RegisterComponent<GlobalStore>("GlobalStore");
    RegisterComponent<I18N>("I18N");
    RegisterComponent<Init>("Init");
    RegisterComponent<MsgBox>("MsgBox");
    RegisterComponent<MsgRateUs>("MsgRateUs");
    RegisterComponent<MultiLanguage>("MultiLanguage");
    RegisterComponent<Review>("Review");
    RegisterComponent<SceneChange>("SceneChange");
    RegisterComponent<UIManager>("UIManager");
    RegisterComponent<UISettingMenu>("UISettingMenu");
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
