// How a block game ends: the board greys, the magnet may be offered once, and the game-over dialog follows. Also the
// ways out of the screen and its small panels.
#include <algorithm>

#include "actions/composites.h"
#include "actions/eases.h"
#include "actions/instants.h"
#include "actions/scene_node_ext.h"
#include "actions/transform_actions.h"
#include "actions/value_actions.h"
#include "blockpuzzle/block.h"
#include "blockpuzzle/block_puzzle_game.h"
#include "blockpuzzle/game_save_data.h"
#include "blockpuzzle/ui_block_message_box.h"
#include "blockpuzzle/ui_dialog_game_over.h"
#include "blockpuzzle/ui_dialog_game_pause.h"
#include "blockpuzzle/ui_dialog_notify_use_magnet.h"
#include "core/audio_manager.h"
#include "core/global_store.h"
#include "core/i18n.h"
#include "screens/road/change_scene.h"
#include "services/log_event_service.h"
#include "ui/look_switchers.h"
#include "ui/ui_manager.h"

namespace {

using namespace Actions;
using Actions::SceneNodeExt::RunAction;
using Actions::SceneNodeExt::RunAfter;
using Actions::SceneNodeExt::StopAllActions;

constexpr float MAGNET_AWAY_SECONDS = 0.5f;
constexpr float ADS_TIP_SECONDS = 2;
constexpr const char* WORLD_SCENE = "World";

}  // namespace

// Waits for the grey wave before going on. With 40 blocks the last one greys after 39 * 0.035 =
// 1.365 s, and the next step comes at 40 * 0.035 + 1 = 2.4 s.
void BlockPuzzleGame::OnGameOver() {
    ClearAllHighLight();
    if (AudioManager::Instance) AudioManager::Instance->PlayGameOver();
    GreyBoard(true);
    const int blockCount =
        static_cast<int>(std::ranges::count_if(cells, [](const auto& block) { return bool(block); }));
    RunAfter(&Node(), GRAY_STEP * blockCount + GAME_OVER_PAUSE, Bind(this, [this] {
        // The offer needs both a board that the magnet can save and a game not yet revived.
        // OnResetGameState runs on either path: here, or inside ShowDialogGameOver.
        if (model->CanMagnetSave() && !model->AlreadyReborn()) {
            OnResetGameState();
            ShowDialogNotifyUseMagnet();
        } else {
            ShowDialogGameOver();
        }
    }));
}

// Only starts the wave and returns at once; a caller that must wait for its end adds its own delay
// of GRAY_STEP per block. Empty cells take no step, so the wave runs evenly from the bottom row
// up, left to right.
void BlockPuzzleGame::GreyBoard(bool grey) {
    int order = 0;
    for (const auto& block : cells) {
        if (!block) continue;
        // The delay runs on the block's own node, and the reference is tested again when it ends.
        RunAfter(&block->Node(), GRAY_STEP * order++, [block, grey] {
            if (block) block->EnableGray(grey);
        });
    }
}

void BlockPuzzleGame::ShowDialogNotifyUseMagnet() {
    dlgNotifyUseMagnet->Node().SetActive(true);
    CloseAllPopupDialogs();
}

// Takes the grey off in the same wave and then sends in the magnet. With 10 blocks the last turns
// back at 0.315 s and the magnet starts at 0.35 s. The boxes hidden here come back in
// OnMagnetDone.
void BlockPuzzleGame::UnShowGameOver() {
    GreyBoard(false);
    const int blockCount =
        static_cast<int>(std::ranges::count_if(cells, [](const auto& block) { return bool(block); }));
    RunAfter(&Node(), GRAY_STEP * blockCount, Bind(this, [this] {
        candidateGroup->SetActive(false);
        // A slide from an earlier OnMagnetDone would go on moving the magnet and then hide it, so
        // it is stopped before the magnet is put in place.
        StopAllActions(bigMagnet);
        bigMagnet->SetLocalPosition(bigMagnetOrigPos);
        bigMagnet->SetActive(true);
        OnUseMagnets();
    }));
}

// The model works out the falls first and the nodes then follow them. A fall at tx 3 from row 5 to
// row 2 takes the node from index 43 to index 19. The list has to name every block, even one that
// stays put, since `cells` is replaced by what is gathered here.
void BlockPuzzleGame::OnUseMagnets() {
    const auto falls = model->UseMagnet();
    // A second array, because writing into `cells` during the loop could overwrite a node whose
    // own fall has not been read yet.
    std::array<Ref<Block>, BlockGame::CELL_COUNT> moved;
    bool anyMoved = false;
    for (const auto& fall : falls) {
        Ref<Block> block = cells[CellMask::Index(fall.tx, fall.fromTy)];
        moved[CellMask::Index(fall.tx, fall.toTy)] = block;
        if (!block) continue;
        // A fall may end where it began; such a block keeps its entry but does not count as moved.
        anyMoved = anyMoved || fall.fromTy != fall.toTy;
        // Falls start one after another by `order`, and a block updates its tile coordinates only
        // once its move has ended.
        RunAction(&block->Node(), Sequence::Create(DelayTime::Create(BlockGame::MAGNET_STEP * fall.order),
                                                   EaseExpoIn::Create(MoveTo::Create(
                                                       BlockGame::MAGNET_FALL, CellCentre(fall.tx, fall.toTy), true)),
                                                   CallFunc::Create([block] {
                                                       if (block) block->UpdateTileCoord();
                                                   })));
    }
    // Switched at once, while the nodes are still falling, so that `cells` agrees with the model
    // during the animation.
    cells = moved;
    for (int tx = 0; tx < CellMask::SIDE; ++tx) SortBlocks(tx);
    // The rules clear and test the board once the last block has landed, whether any moved or not, so that the
    // boxes always come back.
    if (!anyMoved) return;
    if (AudioManager::Instance) AudioManager::Instance->PlayMagnet();
    LogEventService::LogEvent("use_item", LogEventService::Parameters{{"type", "magnet"}});
}

// The target is measured from the magnet's original place, not from where it is now, so it ends at
// the same spot each time. The boxes return at once, without waiting for the slide.
void BlockPuzzleGame::OnMagnetDone() {
    StopAllActions(bigMagnet);
    RunAction(bigMagnet,
              Sequence::Create(MoveTo::Create(MAGNET_AWAY_SECONDS, bigMagnetOrigPos - Vec3(0, MAGNET_AWAY, 0), true),
                               Active::Create(false)));
    candidateGroup->SetActive(true);
}

// The score and the game time are read after OnResetGameState, so that call must leave them in the
// model.
void BlockPuzzleGame::ShowDialogGameOver() {
    OnResetGameState();
    dlgGameOver->Node().SetActive(true);
    dlgGameOver->SetItem(model->Score(), lastBestScore);
    CloseAllPopupDialogs();
    LogEventService::LogEvent("game_over",
                              LogEventService::Parameters{
                                  {"time", std::to_string(model->GameTime())},
                                  {"game_mode", GameMode()},
                                  {"level", GlobalStore::Instance ? std::to_string(GlobalStore::Instance->Level) : "0"},
                                  {"best_score", std::to_string(GameSaveData::Instance->GetBestScore(GameMode()))},
                                  {"score", std::to_string(model->Score())}});
}

// Closes the pause dialog alone. That is why callers can run it after opening their own dialog
// without closing that one again.
void BlockPuzzleGame::CloseAllPopupDialogs() {
    dlgGamePause->Node().SetActive(false);
}

void BlockPuzzleGame::OnClickBack() {
    const std::string question = I18N::GetText("game", "Are you sure to exit?");
    const std::string yes = I18N::GetText("create", "OK");
    const std::string no = I18N::GetText("create", "CANCEL");
    const auto leave = Bind(this, [this] {
        // Leaving keeps the moves since the last autosave: the file is brought up to date first.
        if (!model->IsGameOver() && !IsInTutorial()) SaveGameState();
        Road::ChangeScene(WORLD_SCENE);
    });
    // The shared box closes on the back key too; the scene's own stands in when it runs without the UI manager.
    if (UIManager::Instance) {
        UIManager::Instance->CreateMsgBox2().SetParameters(question, yes, no, leave, {}, {});
    } else {
        msgBox->Show(question, yes, leave, no);
    }
}

void BlockPuzzleGame::OnClickCoinStore() {
    // The press is ignored while a box holds the drag lock.
    if (*draggingObject) return;
    LogEventService::LogEvent("enter_coin_store");
}

void BlockPuzzleGame::ShowDialogGamePause() {
    dlgGamePause->Node().SetActive(true);
}

void BlockPuzzleGame::SwitchTheme(int idx) {
    for (const auto& switcher : themeSwitcherList) switcher->SwitchTheme(idx);
}

void BlockPuzzleGame::ShowAdsNotReady() {
    // The tip is shown before the old run is stopped, and the stop keeps that run's last step from
    // hiding it early. A full run takes 0.2 + 2 + 0.2 = 2.4 s.
    adsNotReadyTip->SetActive(true);
    StopAllActions(adsNotReadyTip);
    RunAction(adsNotReadyTip, Sequence::Create(FadeTo::Create(0.2f, 1), DelayTime::Create(ADS_TIP_SECONDS),
                                               FadeTo::Create(0.2f, 0), Active::Create(false)));
}
