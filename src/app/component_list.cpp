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
#include "core/audio_manager.h"
#include "core/global_store.h"
#include "core/i18n.h"
#include "core/init.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "jigsaw/board_ops.h"
#include "jigsaw/jigsaw_game.h"
#include "jigsaw/shard.h"
#include "jigsaw/ui_game_top.h"
#include "screens/settings/ui_setting_menu.h"
#include "services/analytics_service.h"
#include "services/email.h"
#include "services/google_sign_in.h"
#include "ui/android_utils.h"
#include "ui/back_swipe_ops.h"
#include "ui/button_looks.h"
#include "ui/debug_layer.h"
#include "ui/horizontal_page_swiper.h"
#include "ui/look_switchers.h"
#include "ui/msg_box.h"
#include "ui/msg_rate_us.h"
#include "ui/multi_language.h"
#include "ui/review.h"
#include "ui/safe_area.h"
#include "ui/scene_change.h"
#include "ui/screen_blur_effect.h"
#include "ui/screen_fitting.h"
#include "ui/shard_material_animation.h"
#include "ui/sprite_atlas_loader.h"
#include "ui/tab_button.h"
#include "ui/toggle_looks.h"
#include "ui/ui_manager.h"

void RegisterGameComponents() {
    RegisterComponent<Actions::ActionManager>("ActionManager");
    RegisterComponent<AnalyticsService>("AnalyticsService");
    RegisterComponent<AndroidUtils>("AndroidUtils");
    RegisterComponent<AudioManager>("AudioManager");
    RegisterComponent<BackSwipeOps>("BackSwipeOps");
    RegisterComponent<Block>("Block");
    RegisterComponent<BlockMessageBox>("BlockMessageBox");
    RegisterComponent<BlockPuzzleGame>("BlockPuzzleGame");
    RegisterComponent<BlurView>("BlurView");
    RegisterComponent<BoardOps>("BoardOps");
    RegisterComponent<ButtonChildrenColor>("ButtonChildrenColor");
    RegisterComponent<ButtonPressDarker>("ButtonPressDarker");
    RegisterComponent<CandidateBox>("CandidateBox");
    RegisterComponent<ColorGroup>("ColorGroup");
    RegisterComponent<DebugLayer>("DebugLayer");
    RegisterComponent<Email>("Email");
    RegisterComponent<FullScreenBG>("FullScreenBG");
    RegisterComponent<GlobalStore>("GlobalStore");
    RegisterComponent<GoogleSignIn>("GoogleSignIn");
    RegisterComponent<GuideFinger>("GuideFinger");
    RegisterComponent<HorizontalPageSwiper>("HorizontalPageSwiper");
    RegisterComponent<I18N>("I18N");
    RegisterComponent<Init>("Init");
    RegisterComponent<JigsawGame>("JigsawGame");
    RegisterComponent<LimitRange>("LimitRange");
    RegisterComponent<MsgBox>("MsgBox");
    RegisterComponent<MsgRateUs>("MsgRateUs");
    RegisterComponent<MultiLanguage>("MultiLanguage");
    RegisterComponent<RadialProgress>("RadialProgress");
    RegisterComponent<ResCache>("ResCache");
    RegisterComponent<Review>("Review");
    RegisterComponent<SafeArea>("SafeArea");
    RegisterComponent<SceneChange>("SceneChange");
    RegisterComponent<ScreenBlurEffect>("ScreenBlurEffect");
    RegisterComponent<Shape>("Shape");
    RegisterComponent<Shard>("Shard");
    RegisterComponent<ShardMaterialAnimation>("ShardMaterialAnimation");
    RegisterComponent<SmartScaleLayout>("SmartScaleLayout");
    RegisterComponent<SpriteAtlasLoader>("SpriteAtlasLoader");
    RegisterComponent<TabButton>("TabButton");
    RegisterComponent<TabButtonGroup>("TabButtonGroup");
    RegisterComponent<TextLayout>("TextLayout");
    RegisterComponent<ThickButton>("ThickButton");
    RegisterComponent<ToggleButton>("ToggleButton");
    RegisterComponent<ToggleButtonMark>("ToggleButtonMark");
    RegisterComponent<TutorialClassic_1>("TutorialClassic_1");
    RegisterComponent<TutorialClassic_2>("TutorialClassic_2");
    RegisterComponent<TutorialClassic_3>("TutorialClassic_3");
    RegisterComponent<UIDialogGameOver>("UIDialogGameOver");
    RegisterComponent<UIDialogGameOverRankItem>("UIDialogGameOverRankItem");
    RegisterComponent<UIDialogGamePause>("UIDialogGamePause");
    RegisterComponent<UIDialogNotifyUseMagnet>("UIDialogNotifyUseMagnet");
    RegisterComponent<UIGameTop>("UIGameTop");
    RegisterComponent<UIManager>("UIManager");
    RegisterComponent<UISettingMenu>("UISettingMenu");
    RegisterComponent<UIThemeSwitcher>("UIThemeSwitcher");
}
