// The saved board, the tray's order and the records that the menus read, with the clock.

#include <algorithm>

#include "content/config_daily.h"
#include "content/config_picture.h"
#include "core/global_store.h"
#include "core/saved_game_data.h"
#include "jigsaw/game_records.h"
#include "jigsaw/game_state_file.h"
#include "jigsaw/jigsaw_game.h"
#include "jigsaw/saved_board.h"
#include "jigsaw/shard.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/prefs_store.h"
#include "platform/wall_clock.h"

namespace {

// OnPhotoDone deletes this entry by writing out the same text, so the two must change together.
constexpr const char* LAST_GAME_INFO_KEY = "last_game_info";
// There is a single entry for all puzzles. The stored text carries the game's key, by which
// TryLoadCandidateOrder tells whose order it is.
constexpr const char* CANDIDATE_ORDER_KEY = "last_candidate_order";

}  // namespace

// The options are part of the key, so one picture played with and without rotation has two saved
// boards. Before the model exists the side counts as 0, and a key made then does not match one
// made later.
std::string JigsawGame::GetGameStateKey() const {
    const GlobalStore& puzzle = *GlobalStore::Instance;
    const int side = model ? model->Geometry().Side() : 0;
    return GameStateKey(PackId(), PhotoId(), side, side, puzzle.AllowRotate(), puzzle.PictureOff());
}

// Without a picture record both ids are "0", so a key can still be formed.
std::string JigsawGame::PackId() const {
    const GlobalStore& store = *GlobalStore::Instance;
    return store.configPicture ? store.configPicture->packId : "0";
}

std::string JigsawGame::PhotoId() const {
    const GlobalStore& store = *GlobalStore::Instance;
    return store.configPicture ? store.configPicture->photoId : "0";
}

// There is nothing to write until both the board's node and the model exist, and SaveGameState
// then leaves the stored board as it was.
std::optional<std::string> JigsawGame::GetGameState() const {
    if (!boardNode || !model) return std::nullopt;
    return WriteGameState(PiecesToSave(*model), gameTime, WallClock::UnixSeconds());
}

void JigsawGame::SaveGameState() {
    // The test after the last drop still schedules a save when the picture is complete. This
    // return keeps the finished board from being written back after OnPhotoDone removed it.
    if (photoDone) return;
    Log::Debug("Saving game state...");
    const std::optional<std::string> text = GetGameState();
    autosave.Clear();
    if (!text) return;
    SavedGameData::SaveGameState(*text, GetGameStateKey());
    const GlobalStore& store = *GlobalStore::Instance;
    const int side = model->Geometry().Side();
    // The board is listed as being played only after it has been written. OnPhotoDone takes the
    // entry out with the same six values, so the two calls must stay alike.
    SavedGameData::Instance->AddPlayingPhoto(PackId(), PhotoId(), side, side, store.AllowRotate(), store.PictureOff());
}

void JigsawGame::TryLoadGameState() {
    // While this is set, CheckShardOnBoard and Shine make no sound, no glow and no early save.
    loadingGameState = true;
    if (const std::optional<std::string> text = SavedGameData::LoadGameState(GetGameStateKey())) {
        const RestoredBoard board = ReadGameState(*text, PieceIds(*model));
        const std::vector<int> placed = PlaceRestoredPieces(*model, board, GlobalStore::Instance->AllowRotate());
        for (auto& row : rows) {
            // UpdateLayout goes by the rows and not by the placement, so a restored board piece
            // left in a row would be moved to a tray slot.
            std::erase_if(row, [this](int index) { return !model->Piece(index).InTray(); });
        }
        for (const int index : placed) PlaceNode(index);
        UpdateLayout(true);
        // An error does not undo the restoring: the pieces that could be read stay placed. A board
        // without a time leaves gameTime as it is.
        if (board.error) Log::Error("The saved board {} is damaged: {}", GetGameStateKey(), *board.error);
        if (board.gameTime) gameTime = *board.gameTime;
    }
    loadingGameState = false;
}

void JigsawGame::SaveLastGameInfo() {
    const GlobalStore& puzzle = *GlobalStore::Instance;
    if (puzzle.IsOfflineMode()) return;
    LastGameInfo info;
    info.gameType = puzzle.PackType;
    // The continue dialog finds a daily picture again by its day and its place among that day's pictures.
    if (puzzle.PackType == GlobalStore::PT_DAILY && puzzle.configDaily) {
        const Date day = puzzle.configDaily->date;
        info.daily = DailyDate{static_cast<int>(day.year()), static_cast<int>(static_cast<unsigned>(day.month())),
                               static_cast<int>(static_cast<unsigned>(day.day())), puzzle.configDaily->idx};
    }
    info.packId = PackId();
    info.photoId = PhotoId();
    info.options = {puzzle.AllowRotate(), puzzle.PictureOff(), puzzle.ShardsNumLevelDesc()};
    info.shape = puzzle.ShardShape();
    info.imagePath = puzzle.ImageLocalPath;
    // This entry is overwritten by each game that is saved, while the options below are kept for
    // each picture under a key of its own.
    PrefsStore::SetString(LAST_GAME_INFO_KEY, WriteLastGameInfo(info));
    SavedGameData::SaveGameState(WriteLastParam(info.options), LastParamKey(PackId(), PhotoId()));
}

// The rows are written one after another as a single list: rows of {4, 7} and {2} give the ids of
// 4, 7 and 2. How they were split is not kept, since UpdateLayout shares the pieces out again.
void JigsawGame::SaveCandidateOrder() {
    std::vector<int> ids;
    for (const auto& row : rows) {
        for (const int index : row) ids.push_back(model->IdOf(index));
    }
    PrefsStore::SetString(CANDIDATE_ORDER_KEY, WriteTrayOrder(GetGameStateKey(), ids));
}

void JigsawGame::RemoveCandidateOrder() {
    PrefsStore::DeleteKey(CANDIDATE_ORDER_KEY);
}

void JigsawGame::TryLoadCandidateOrder() {
    const std::string text = PrefsStore::GetString(CANDIDATE_ORDER_KEY);
    if (text.empty()) return;
    try {
        const TrayOrder order = ReadTrayOrder(text);
        // An order left by another puzzle, or by this one with other options, is deleted and the
        // tray stays as it was set up.
        if (order.key != GetGameStateKey() || !order.order) {
            RemoveCandidateOrder();
            return;
        }
        // The stored order is one list, so the pieces are gathered into the first row before it is
        // applied.
        MergeRows(rows);
        std::vector<int> ids;
        for (const int index : rows[0]) ids.push_back(model->IdOf(index));
        const std::optional<std::string> problem = ApplyTrayOrder(ids, *order.order);
        // The ids go back to indices by position, so ApplyTrayOrder may rearrange the list but
        // must leave in it only ids that the model knows.
        for (size_t k = 0; k < ids.size(); ++k) rows[0][k] = *model->IndexOfId(ids[k]);
        if (problem) {
            Log::Error("The tray's order cannot be restored: {}", *problem);
            return;
        }
        UpdateLayout(true);
    } catch (const JsonError& error) {
        // Text that cannot be parsed throws before MergeRows, so the rows are still untouched
        // here.
        Log::Error("The tray's order cannot be read: {}", error.what());
    }
}

// Only the stored order and board are removed; the pieces on the screen stay where they are.
void JigsawGame::Restart() {
    RemoveCandidateOrder();
    SavedGameData::RemoveGameState(GetGameStateKey());
}

std::string JigsawGame::GetGameTimeString() const {
    return GameTimeString(gameTime);
}
