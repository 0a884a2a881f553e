/*
 * Ties the game's component classes to text names, one `RegisterComponent` call for each class, in
 * a single function. Each string repeats its class name without any namespace. The strings are
 * plain literals, so renaming a class does not change its registered name, and the compiler does
 * not notice when the two differ.
 */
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
#include "content/download_manager.h"
#include "content/loading_mark.h"
#include "content/pack_downloader.h"
#include "content/ui_enter_world.h"
#include "content/updater.h"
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
#include "jigsaw/table_clip.h"
#include "jigsaw/ui_game.h"
#include "jigsaw/ui_game_panel_setting.h"
#include "jigsaw/ui_game_top.h"
#include "screens/bonus/coin_store.h"
#include "screens/bonus/ui_bonus.h"
#include "screens/bonus/ui_login_award.h"
#include "screens/bonus/ui_share_award.h"
#include "screens/continue/ui_notify_continue.h"
#include "screens/create/photo_trim_ops.h"
#include "screens/create/ui_create.h"
#include "screens/create/ui_create_list_row_item.h"
#include "screens/daily/ui_daily.h"
#include "screens/daily/ui_daily_item.h"
#include "screens/daily/ui_daily_today.h"
#include "screens/history/ui_history.h"
#include "screens/history/ui_history_list_row_item.h"
#include "screens/levelselect/level_select_picture.h"
#include "screens/levelselect/picture_scroller.h"
#include "screens/levelselect/ui_level_select.h"
#include "screens/offline/ui_offline_packs.h"
#include "screens/offline/ui_offline_packs_row_item.h"
#include "screens/pictureset/ui_picture_list_row_item.h"
#include "screens/pictureset/ui_picture_set.h"
#include "screens/reward/level_progress_bar.h"
#include "screens/reward/stamp_shards_grid.h"
#include "screens/reward/ui_level_stamps.h"
#include "screens/reward/ui_panel_reward.h"
#include "screens/settings/ui_setting_menu.h"
#include "screens/store/pack_tile.h"
#include "screens/store/ui_new_packs.h"
#include "screens/store/ui_puzzle_store.h"
#include "screens/store/ui_puzzle_store_tab_button.h"
#include "screens/wheel/extra_bonus_spin.h"
#include "screens/wheel/extra_bonus_timer.h"
#include "screens/wheel/temp_remove_ads_timer.h"
#include "screens/world/place_mark.h"
#include "screens/world/ui_world.h"
#include "screens/world/world_map_ops.h"
#include "services/ads_manager.h"
#include "services/analytics_service.h"
#include "services/email.h"
#include "services/google_sign_in.h"
#include "services/log_event_service.h"
#include "services/requesting_layer.h"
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

// Nothing here registers itself while the program loads: the names are handed over when this
// function is called, so whatever looks a component up by one of them has to come after that call.
// No call below uses a result of another, and each class and each name appears once.
void RegisterGameComponents() {
    // The string leaves out the `Actions` namespace, so a class of the same name from another
    // namespace would need a different string.
    RegisterComponent<Actions::ActionManager>("ActionManager");
    RegisterComponent<AdsManager>("AdsManager");
    RegisterComponent<AnalyticsService>("AnalyticsService");
    RegisterComponent<AndroidUtils>("AndroidUtils");
    RegisterComponent<AudioManager>("AudioManager");
    RegisterComponent<BackSwipeOps>("BackSwipeOps");
    RegisterComponent<Block>("Block");
    // The string follows the class and not the header, whose file name starts with `ui_`.
    RegisterComponent<BlockMessageBox>("BlockMessageBox");
    RegisterComponent<BlockPuzzleGame>("BlockPuzzleGame");
    RegisterComponent<BlurView>("BlurView");
    RegisterComponent<BoardOps>("BoardOps");
    RegisterComponent<ButtonChildrenColor>("ButtonChildrenColor");
    RegisterComponent<ButtonPressDarker>("ButtonPressDarker");
    RegisterComponent<CandidateBox>("CandidateBox");
    RegisterComponent<CoinStore>("CoinStore");
    // Several names here begin with another registered name, as this one does with `CoinStore`.
    // Cutting such a string short would not give an unknown name but that of a different
    // component.
    RegisterComponent<CoinStoreItem>("CoinStoreItem");
    // No header above is named after this class, and the same goes for `GuideFinger`,
    // `LimitRange`, `RadialProgress` and some others. Search for the class name, not for a file,
    // to find their code.
    RegisterComponent<ColorGroup>("ColorGroup");
    RegisterComponent<DebugLayer>("DebugLayer");
    RegisterComponent<DownloadManager>("DownloadManager");
    RegisterComponent<Email>("Email");
    RegisterComponent<ExtraBonusSpin>("ExtraBonusSpin");
    RegisterComponent<ExtraBonusTimer>("ExtraBonusTimer");
    RegisterComponent<FullScreenBG>("FullScreenBG");
    RegisterComponent<GlobalStore>("GlobalStore");
    RegisterComponent<GoogleSignIn>("GoogleSignIn");
    RegisterComponent<GuideFinger>("GuideFinger");
    RegisterComponent<HorizontalPageSwiper>("HorizontalPageSwiper");
    // Written in capitals like the class, although the header's name is in lower case.
    RegisterComponent<I18N>("I18N");
    RegisterComponent<Init>("Init");
    RegisterComponent<JigsawGame>("JigsawGame");
    RegisterComponent<LevelProgressBar>("LevelProgressBar");
    RegisterComponent<LevelSelectPicture>("LevelSelectPicture");
    RegisterComponent<LimitRange>("LimitRange");
    RegisterComponent<LoadingMark>("LoadingMark");
    RegisterComponent<LogEventService>("LogEventService");
    RegisterComponent<MsgBox>("MsgBox");
    RegisterComponent<MsgRateUs>("MsgRateUs");
    RegisterComponent<MultiLanguage>("MultiLanguage");
    RegisterComponent<PackDownloader>("PackDownloader");
    RegisterComponent<PhotoTrimOps>("PhotoTrimOps");
    RegisterComponent<PictureScroller>("PictureScroller");
    RegisterComponent<PlaceMark>("PlaceMark");
    RegisterComponent<RadialProgress>("RadialProgress");
    RegisterComponent<RequestingLayer>("RequestingLayer");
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
    RegisterComponent<StampShardsGrid>("StampShardsGrid");
    RegisterComponent<TabButton>("TabButton");
    RegisterComponent<TabButtonGroup>("TabButtonGroup");
    RegisterComponent<TableClip>("TableClip");
    RegisterComponent<TempRemoveAdsTimer>("TempRemoveAdsTimer");
    RegisterComponent<TextLayout>("TextLayout");
    RegisterComponent<ThickButton>("ThickButton");
    RegisterComponent<ToggleButton>("ToggleButton");
    RegisterComponent<ToggleButtonMark>("ToggleButtonMark");
    // The number belongs to the name: these are three separate classes, not one class with a
    // parameter, so a further one would need its own line.
    RegisterComponent<TutorialClassic_1>("TutorialClassic_1");
    RegisterComponent<TutorialClassic_2>("TutorialClassic_2");
    RegisterComponent<TutorialClassic_3>("TutorialClassic_3");
    RegisterComponent<UIBonus>("UIBonus");
    RegisterComponent<UICreate>("UICreate");
    RegisterComponent<UICreateListRowItem>("UICreateListRowItem");
    RegisterComponent<UIDialogGameOver>("UIDialogGameOver");
    RegisterComponent<UIDialogGameOverRankItem>("UIDialogGameOverRankItem");
    RegisterComponent<UIDialogGamePause>("UIDialogGamePause");
    RegisterComponent<UIDialogNotifyUseMagnet>("UIDialogNotifyUseMagnet");
    RegisterComponent<UIEnterWorld>("UIEnterWorld");
    // The four `UIDaily` entries stand after `UIEnterWorld`, outside the alphabetical order that
    // the rest of the list keeps, so look for them here and not before the `UIDialog` entries.
    RegisterComponent<UIDaily>("UIDaily");
    RegisterComponent<UIDailyItem>("UIDailyItem");
    RegisterComponent<UIDailyMonthItem>("UIDailyMonthItem");
    RegisterComponent<UIDailyToday>("UIDailyToday");
    RegisterComponent<UIGame>("UIGame");
    RegisterComponent<UIGamePanelSetting>("UIGamePanelSetting");
    RegisterComponent<UIGameTop>("UIGameTop");
    RegisterComponent<UIHistory>("UIHistory");
    RegisterComponent<UIHistoryListRowItem>("UIHistoryListRowItem");
    // A class of its own beside `UIHistoryListRowItem`, with its own name. `UIOfflinePacksRowItem`
    // further down has a `Playing` partner in the same way, and in both pairs the endings alone
    // tell the two strings apart.
    RegisterComponent<UIHistoryListRowItemPlaying>("UIHistoryListRowItemPlaying");
    RegisterComponent<UILevelSelect>("UILevelSelect");
    RegisterComponent<UILevelStamps>("UILevelStamps");
    RegisterComponent<UILevelStampsItem>("UILevelStampsItem");
    RegisterComponent<UILoginAward>("UILoginAward");
    RegisterComponent<UIManager>("UIManager");
    RegisterComponent<UINewPacks>("UINewPacks");
    RegisterComponent<UINewPacksListRowItem>("UINewPacksListRowItem");
    RegisterComponent<UINotifyContinue>("UINotifyContinue");
    RegisterComponent<UIOfflinePacks>("UIOfflinePacks");
    RegisterComponent<UIOfflinePacksRowItem>("UIOfflinePacksRowItem");
    RegisterComponent<UIOfflinePacksRowItemPlaying>("UIOfflinePacksRowItemPlaying");
    RegisterComponent<UIPanelReward>("UIPanelReward");
    RegisterComponent<UIPictureListRowItem>("UIPictureListRowItem");
    RegisterComponent<UIPictureSet>("UIPictureSet");
    RegisterComponent<UIPuzzleStore>("UIPuzzleStore");
    RegisterComponent<UIPuzzleStoreListRowItem>("UIPuzzleStoreListRowItem");
    RegisterComponent<UIPuzzleStoreTabButton>("UIPuzzleStoreTabButton");
    RegisterComponent<UISettingMenu>("UISettingMenu");
    RegisterComponent<UIShareAward>("UIShareAward");
    RegisterComponent<UIThemeSwitcher>("UIThemeSwitcher");
    RegisterComponent<UIWorld>("UIWorld");
    // The order counts capitals before small letters, which puts this entry behind the whole `UI`
    // group.
    RegisterComponent<Updater>("Updater");
    RegisterComponent<WorldMapOps>("WorldMapOps");
}
