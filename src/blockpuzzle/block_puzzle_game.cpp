/*
 * Shows a BlockGame on the screen and turns the player's moves into calls on it. The model owns
 * the rules, the score and the clock, while `cells` here holds the block node for each board cell
 * and must be kept in step with it. Start builds the model, then CheckTutorials picks the tutorial
 * or the normal game. Update advances the model, which answers through the listener methods that
 * fill boxes, grey pieces, remove blocks and refresh the score. The unfinished game is saved on
 * autosave and on pause, and restored when normal play begins.
 */
#include "blockpuzzle/block_puzzle_game.h"

#include "actions/scene_node_ext.h"
#include "blockpuzzle/block.h"
#include "blockpuzzle/block_game_file.h"
#include "blockpuzzle/candidate_box.h"
#include "blockpuzzle/classic_dealer.h"
#include "blockpuzzle/game_save_data.h"
#include "blockpuzzle/res_cache.h"
#include "blockpuzzle/shape.h"
#include "blockpuzzle/tutorial_classic.h"
#include "blockpuzzle/ui_block_message_box.h"
#include "blockpuzzle/ui_dialog_game_over.h"
#include "blockpuzzle/ui_dialog_game_pause.h"
#include "blockpuzzle/ui_dialog_notify_use_magnet.h"
#include "core/audio_manager.h"
#include "core/global_store.h"
#include "core/saved_game_data.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/prefs_store.h"
#include "services/ads_manager.h"
#include "services/analytics_service.h"
#include "ui/back_swipe_ops.h"
#include "ui/look_switchers.h"
#include "ui/utils.h"

// Shared by all instances within a run, which is why Start empties it.
PerRun<Ref<SceneNode>> BlockPuzzleGame::draggingObject;

void BlockPuzzleGame::Describe(Schema<BlockPuzzleGame>& schema) {
    schema.Field("candidateBoxesNormal", &BlockPuzzleGame::candidateBoxesNormal);
    schema.Field("candidateGroupNormal", &BlockPuzzleGame::candidateGroupNormal);
    schema.Field("spriteList", &BlockPuzzleGame::spriteList);
    schema.Field("boardNodeAligned", &BlockPuzzleGame::boardNodeAligned);
    schema.Field("boardNode", &BlockPuzzleGame::boardNode);
    schema.Field("boardNodeDragging", &BlockPuzzleGame::boardNodeDragging);
    schema.Field("boardNodeCenter", &BlockPuzzleGame::boardNodeCenter);
    schema.Field("boardBG8x8", &BlockPuzzleGame::boardBG8x8);
    schema.Field("boardHighlightRoot8x8", &BlockPuzzleGame::boardHighlightRoot8x8);
    schema.Field("shapeTemplate", &BlockPuzzleGame::shapeTemplate);
    schema.Field("blockTemplate", &BlockPuzzleGame::blockTemplate);
    schema.Field("resCache", &BlockPuzzleGame::resCache);
    schema.Field("textScore", &BlockPuzzleGame::textScore);
    schema.Field("textScoreBest", &BlockPuzzleGame::textScoreBest);
    schema.Field("imageExtraAwardTips", &BlockPuzzleGame::imageExtraAwardTips);
    schema.Field("textExtraAwardTips", &BlockPuzzleGame::textExtraAwardTips);
    schema.Field("sprExtraAwardTips", &BlockPuzzleGame::sprExtraAwardTips);
    schema.Field("groupCoin", &BlockPuzzleGame::groupCoin);
    schema.Field("textCoin", &BlockPuzzleGame::textCoin);
    schema.Field("adsNotReadyTip", &BlockPuzzleGame::adsNotReadyTip);
    schema.Field("bigMagnet", &BlockPuzzleGame::bigMagnet);
    schema.Field("themeSwitcherList", &BlockPuzzleGame::themeSwitcherList);
    schema.Field("guideHand", &BlockPuzzleGame::guideHand);
    schema.Field("tutorialsClassic", &BlockPuzzleGame::tutorialsClassic);
    schema.Field("dlgGameOver", &BlockPuzzleGame::dlgGameOver);
    schema.Field("dlgNotifyUseMagnet", &BlockPuzzleGame::dlgNotifyUseMagnet);
    schema.Field("dlgGamePause", &BlockPuzzleGame::dlgGamePause);
    schema.Field("msgBox", &BlockPuzzleGame::msgBox);
    schema.Handler("OnClickBack", &BlockPuzzleGame::OnClickBack);
    schema.Handler("OnClickCoinStore", &BlockPuzzleGame::OnClickCoinStore);
    schema.Handler("ShowDialogGamePause", &BlockPuzzleGame::ShowDialogGamePause);
    // Score and game over are asked of the model each time, so no copy here can fall behind.
    schema.State("score", [](const BlockPuzzleGame& game) { return game.Model().Score(); });
    schema.State("gameOver", [](const BlockPuzzleGame& game) { return game.Model().IsGameOver(); });
    schema.State("curTutorIdx", &BlockPuzzleGame::curTutorIdx);
}

// The mode selects both the best score and the save file; without a global store the built-in mode
// serves.
std::string BlockPuzzleGame::GameMode() {
    return GlobalStore::Instance ? GlobalStore::Instance->BlockPuzzleGameMode : GAME_MODE;
}

BlockPuzzleGame::BlockPuzzleGame() : model(std::make_unique<BlockGame>(BlockGame::Dealer{})) {}

BlockPuzzleGame::~BlockPuzzleGame() = default;

void BlockPuzzleGame::Awake() {
    // Taken before the move below, which overwrites the only other record of the magnet's place.
    bigMagnetOrigPos = bigMagnet->LocalPosition();
    // It waits out of sight, hidden as well, since half a screen below its place can still lie on the screen.
    bigMagnet->SetLocalPosition(bigMagnetOrigPos - Vec3(0, MAGNET_AWAY, 0));
    bigMagnet->SetActive(false);
}

void BlockPuzzleGame::Start() {
    // Replaces the constructor's model. The dealer needs the number of sprites, because a dealt
    // sprite number is an index into `spriteList`.
    model = std::make_unique<BlockGame>(ClassicDealer(static_cast<int>(spriteList.size())));
    model->SetListener(this);
    cells.fill(nullptr);
    Utils::BindAllButtonClickSound(Node());
    // The back key asks the exit question, as the back button does; the panels above take it first.
    BackSwipeOps::Ensure(Node(), this, Bind(this, &BlockPuzzleGame::OnClickBack));
    SwitchTheme(SavedGameData::ThemeIdx());
    if (AdsManager::Instance) AdsManager::Instance->ShowBannerAd();
    if (GlobalStore::Instance) {
        GlobalStore::Instance->AddCoinListener(*textCoin);
        GlobalStore::Instance->CoinAwardFlyTarget = groupCoin;
    }
    candidateBoxes = candidateBoxesNormal;
    candidateGroup = candidateGroupNormal;
    // The index is how a box names itself to the model in DropShape, so it must equal the box's
    // position in this list.
    for (std::size_t i = 0; i < candidateBoxes.size(); ++i) candidateBoxes[i]->index = static_cast<int>(i);
    ShowScore();
    lastBestScore = GameSaveData::Instance->GetBestScore(GameMode());
    textScoreBest->SetText(std::to_string(lastBestScore));
    candidateGroup->SetActive(false);
    *draggingObject = nullptr;
    imageExtraAwardTips->Node().SetActive(false);
    guideHand->SetActive(false);
    groupCoin->SetActive(true);
    for (const auto& step : tutorialsClassic) step->Node().SetActive(false);
    tutorials = tutorialsClassic;
    curTutorIdx = -1;
    // Comes last because CheckTutorials relies on the tutorial list, the boxes and the model set
    // up above.
    Actions::SceneNodeExt::RunAfter(&Node(), 0, Bind(this, &BlockPuzzleGame::CheckTutorials));
}

void BlockPuzzleGame::CheckTutorials() {
    const int entries = PrefsStore::GetInt(TUTORIAL_KEY, 0);
    curTutorIdx = -1;
    for (const auto& step : tutorials) step->Node().SetActive(false);
    // Counted before the tutorial starts, so breaking it off does not bring it back: the first
    // entry reads 0, stores 1 and runs the tutorial, and the second reads 1 and goes straight to
    // the game.
    PrefsStore::SetInt(TUTORIAL_KEY, entries + 1);
    if (entries != 0) {
        OnInitGame();
    } else {
        OnNextTutorial();
    }
}

void BlockPuzzleGame::OnInitGame() {
    // From here on SaveGameState may write the file.
    playing = true;
    // Must precede the dealing below, since in a tutorial Deal asks the step for pieces and draws
    // none itself.
    model->SetTutorial(false);
    candidateGroup->SetActive(true);
    groupCoin->SetActive(true);
    boardBG8x8->SetActive(true);
    boardHighlightRoot = boardHighlightRoot8x8;
    // Only a game without a saved file is dealt here; ResumeRestored first clears any full lines
    // the save held and then deals by itself.
    if (OnRestoreGameState()) {
        model->ResumeRestored();
    } else {
        model->Deal();
    }
}

void BlockPuzzleGame::Update(float seconds) {
    // Advancing first lets an autosave in the same frame include the removals and scores that have
    // just fallen due.
    model->Advance(seconds);
    if (model->TickAutosave(seconds)) SaveGameState();
}

void BlockPuzzleGame::OnApplicationPause(bool paused) {
    if (paused && !model->IsGameOver()) SaveGameState();
}

// The board

Block* BlockPuzzleGame::GetBoardTile(int tx, int ty) const {
    // Coordinates off the board answer null before any index is computed, so callers may ask about
    // them freely.
    return CellMask::OnBoard(tx, ty) ? cells[CellMask::Index(tx, ty)].Get() : nullptr;
}

Block& BlockPuzzleGame::MakeBlockInBoard(int tx, int ty, int spriteIdx) {
    Block& block = Instantiate(*blockTemplate, &*boardNode);
    block.Node().SetActive(true);
    block.Init(*this, spriteIdx);
    block.OnPutIntoBoard(*boardNode, tx, ty);
    // The node and the model's block are recorded together and only in an empty cell, so that both
    // sides describe the same block.
    if (!cells[CellMask::Index(tx, ty)]) {
        cells[CellMask::Index(tx, ty)] = &block;
        model->PutBlock(tx, ty, spriteIdx);
    }
    SortBlocks(tx);
    return block;
}

void BlockPuzzleGame::ClearAllBlocks() {
    // The nodes and the model's blocks go together; emptying one side alone would leave the screen
    // and the rules with different boards.
    for (auto& block : cells) {
        if (block) block->DestroySelfSilent();
        block = nullptr;
    }
    model->ClearBlocks();
}

// Works from the top row down and moves each block to the end of the siblings, so blocks at rows
// 5, 2 and 0 end in that order with row 0 drawn last. It is needed after each change to a column,
// because a block added later has no proper place in the order yet.
void BlockPuzzleGame::SortBlocks(int tx) {
    // A lower block is drawn over the one above it, so the gloss of each block lies over its upper neighbour's edge.
    for (int ty = CellMask::SIDE - 1; ty >= 0; --ty) {
        if (Block* block = GetBoardTile(tx, ty)) block->Node().SetAsLastSibling();
    }
}

Vec3 BlockPuzzleGame::GetBoardTilePos(int tx, int ty) const {
    const Vec3 local = CellCentre(tx, ty);
    // The cell centre is local to `boardNodeAligned`; its transform gives the world position, and
    // the depth is set to 0.
    return Vec3(boardNodeAligned->ToWorld().Point(Vec2(local)), 0);
}

SpritePtr BlockPuzzleGame::GetBlockSprite(int spriteIdx) const {
    // Restoring does not compare sprite numbers with this list, so a saved number can lie outside
    // it and then has no sprite.
    if (spriteIdx < 0 || spriteIdx >= static_cast<int>(spriteList.size())) return nullptr;
    return spriteList[spriteIdx];
}

Shape& BlockPuzzleGame::GenerateShape(SceneNode& parent) {
    Shape& shape = Instantiate(*shapeTemplate, &parent);
    shape.Node().SetActive(true);
    return shape;
}

CandidateBox* BlockPuzzleGame::GetCandidateBox(int idx) const {
    if (idx < 0 || idx >= static_cast<int>(candidateBoxes.size())) return nullptr;
    return candidateBoxes[idx].Get();
}

bool BlockPuzzleGame::IsInTutorial() const {
    // Both -1 and an index past the last step count as being outside the tutorial.
    return curTutorIdx >= 0 && curTutorIdx < static_cast<int>(tutorials.size());
}

// Moves

bool BlockPuzzleGame::DropShape(CandidateBox& box, int originX, int originY) {
    Shape* shape = box.GetShape();
    // Everything is tested before anything is touched, because the steps below are not undone and
    // the result of Drop is not looked at.
    if (!shape || !model->CanDrop(box.index, originX, originY)) return false;
    if (AudioManager::Instance) AudioManager::Instance->PlayShapePut();
    const auto offsets = ShapeCatalogue::Offsets(shape->ShapeIdx());
    // Block i of the shape belongs to offset i of the catalogue. Dropped at (3, 2), a block with
    // offset (1, 0) lands on (4, 2).
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const int tx = originX + offsets[i].x;
        const int ty = originY + offsets[i].y;
        Block& block = *shape->Blocks()[i];
        block.OnPutIntoBoard(*boardNode, tx, ty);
        // The shape's own nodes become the board's blocks; MakeBlockInBoard is not used, as Drop
        // enters them in the model.
        cells[CellMask::Index(tx, ty)] = &block;
        SortBlocks(tx);
    }
    // The cells and the box are settled before the model is told, because its listener calls, such
    // as OnBlockRemoved and OnPieceDealt, look into these same cells and boxes.
    box.ReleaseShape();
    model->Drop(box.index, originX, originY);
    return true;
}

void BlockPuzzleGame::OnDragShapeBegin() {
    if (TutorialBase* step = CurrentTutorial()) step->OnDragShapeBegin();
}

// What the rules report

void BlockPuzzleGame::OnPieceDealt(int box) {
    const auto& piece = model->BoxPiece(box);
    // The piece can be missing, as OnRestoreGameState calls this for every box, empty ones
    // included.
    if (CandidateBox* target = GetCandidateBox(box); target && piece) {
        target->CreateNewShape(piece->shapeIdx, piece->spriteIdx);
    }
}

void BlockPuzzleGame::OnPieceFitTested(int box, bool fits) {
    if (CandidateBox* target = GetCandidateBox(box); target && target->GetShape()) {
        // Set for either result, so that a piece greyed earlier regains its colour once cleared
        // lines have made room for it.
        target->GetShape()->EnableBlocksGray(!fits);
    }
}

void BlockPuzzleGame::OnLinesFound(int lineCount) {
    if (!AudioManager::Instance) return;
    if (lineCount >= 3) {
        AudioManager::Instance->VibrateNormal();
    } else {
        AudioManager::Instance->VibrateShort();
    }
}

void BlockPuzzleGame::OnBlockRemoved(int tx, int ty, const BlockGame::Block&) {
    auto& block = cells[CellMask::Index(tx, ty)];
    if (block) block->DestroySelf();
    // The slot is emptied at once, so GetBoardTile answers null here and the next block can take
    // the cell.
    block = nullptr;
}

void BlockPuzzleGame::OnMoveScored(const BlockGame::MoveScore& result) {
    ShowExtraAwardTip(result.awardLevel);
    // The points pop up only from award level 1; the total below is refreshed after every move.
    if (result.awardLevel >= 1) ShowScoreText(result.points);
    ShowScore();
}

void BlockPuzzleGame::OnTutorialDeal() {
    // The model has found that a deal is due and leaves it to the current step to provide the
    // pieces.
    if (TutorialBase* step = CurrentTutorial()) step->CheckAllEmpty();
}

void BlockPuzzleGame::ShowScore() {
    textScore->SetText(std::to_string(model->Score()));
}

// The saved game

bool BlockPuzzleGame::OnRestoreGameState() {
    // False makes the caller deal a new game, true makes it resume. A tutorial has its own board
    // and must not take over the saved one.
    if (IsInTutorial()) return false;
    std::optional<std::string> text;
    try {
        text = BlockGameFile::Read(GameMode());
    } catch (const FileError& error) {
        // A file that is there counts as a restored game even when it cannot be read: the game goes on from nothing.
        LogAndReport(error);
        return true;
    }
    if (!text) return false;
    if (const auto error = model->Restore(*text)) {
        Log::Error("the saved block game is damaged: {}", *error);
        AnalyticsService::LogException(std::runtime_error(*error));
    }
    // The model took what it could read; the board and the boxes show that.
    for (int ty = 0; ty < CellMask::SIDE; ++ty) {
        for (int tx = 0; tx < CellMask::SIDE; ++tx) {
            const auto block = model->BlockAt(tx, ty);
            if (!block) continue;
            // The model already holds these blocks, so only nodes are made here; MakeBlockInBoard
            // would put each one into the model a second time.
            Block& shown = Instantiate(*blockTemplate, &*boardNode);
            shown.Node().SetActive(true);
            shown.Init(*this, block->spriteIdx);
            shown.OnPutIntoBoard(*boardNode, tx, ty);
            cells[CellMask::Index(tx, ty)] = &shown;
        }
    }
    // One sorting per column is enough once all the blocks are in place.
    for (int tx = 0; tx < CellMask::SIDE; ++tx) SortBlocks(tx);
    // Restore fills the boxes without telling the listener, so the report is made by hand to build
    // the shapes.
    for (int box = 0; box < BlockGame::BOX_COUNT; ++box) OnPieceDealt(box);
    ShowScore();
    return true;
}

void BlockPuzzleGame::SaveGameState() {
    // Only a game that has started is written: before the start, and on the tutorial's board after its last step
    // until the scene reloads, a pause would put what is on the screen in place of the unfinished game.
    if (!playing || IsInTutorial()) return;
    try {
        BlockGameFile::Write(GameMode(), model->Save());
    } catch (const FileError& error) {
        LogAndReport(error);
    }
}

void BlockPuzzleGame::OnResetGameState() {
    // The file belongs to the normal game, so a reset during the tutorial leaves it alone.
    if (IsInTutorial()) return;
    try {
        BlockGameFile::Remove(GameMode());
    } catch (const FileError& error) {
        // A failed removal is only reported, and the caller carries on.
        LogAndReport(error);
    }
}
