/*
 * Reads back what was saved about earlier games: the last game played, the progress of a board and
 * the options last used for a photo. The saved texts are JSON, and an empty optional stands for
 * having nothing to go on. `SavedProgress` joins the parts, going from the options to the level,
 * the key, the saved board and its count.
 */
#include "screens/continue/continue_record.h"

#include "core/saved_game_data.h"
#include "jigsaw/game_state_file.h"
#include "platform/json.h"
#include "screens/levelselect/level_table.h"

namespace ContinueRecord {

std::optional<LastGameInfo> Read(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // Nothing is caught here, so a text that is not valid JSON throws to the caller, unlike in the
    // functions below.
    const JsonValue record = JsonValue::Parse(text);
    if (record.IsNull()) return std::nullopt;
    LastGameInfo info;
    info.packId = record["packId"].AsString();
    info.photoId = record["photoId"].AsString();
    info.gameType = record["gameType"].AsInt();
    info.options.rotate = record["rotate"].AsBool();
    info.options.pictureOff = record["pictureOff"].AsBool();
    info.options.shardNumDesc = record["shardNumDesc"].AsString();
    info.shape = record["shape"].AsInt();
    info.imagePath = record["imagePath"].AsString();
    const auto optional = [&](std::string_view key) {
        const JsonValue* member = record.Find(key);
        return member ? member->AsInt() : 0;
    };
    // One of the four keys is enough to make it a daily game, and those missing become 0: a month
    // of 5 and a day of 12 alone give {0, 5, 12, 0}.
    if (record.Has("year") || record.Has("month") || record.Has("day") || record.Has("dailyIdx")) {
        info.daily = DailyDate{optional("year"), optional("month"), optional("day"), optional("dailyIdx")};
    }
    return info;
}

std::optional<int> DoneCount(std::string_view boardText) {
    try {
        const JsonValue board = JsonValue::Parse(boardText);
        // Valid JSON need not be an object, so that is checked before the member is looked up.
        const JsonValue* count = board.IsObject() ? board.Find("done-count") : nullptr;
        if (!count) return std::nullopt;
        return count->AsInt();
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::optional<std::string> SavedProgress(const std::string& packId, const std::string& photoId,
                                         const PuzzleOptions& options) {
    const std::optional<LevelInfo> level = LevelTable::GetLevelInfo(options.shardNumDesc);
    if (!level) return std::nullopt;
    // Grid size, rotation and hidden picture are part of the key, so one photo has separate
    // progress for each combination.
    const std::string key = GameStateKey(packId, photoId, level->boardGridWidth, level->boardGridHeight, options.rotate,
                                         options.pictureOff);
    const std::optional<std::string> text = SavedGameData::LoadGameState(key);
    if (!text) return std::nullopt;
    const std::optional<int> done = DoneCount(*text);
    // This tests for a count, not its value: a board with 0 pieces done still gets a progress
    // text.
    if (!done) return std::nullopt;
    return LevelTable::ProgressText(*done, level->boardGridWidth, level->boardGridHeight);
}

std::optional<PuzzleOptions> LastOptions(const std::string& packId, const std::string& photoId) {
    const std::optional<std::string> text = SavedGameData::LoadGameState(LastParamKey(packId, photoId));
    if (!text) return std::nullopt;
    try {
        // An entry that exists but is empty counts as an empty object and gives the default
        // options, while a missing entry gives none.
        const JsonValue record = JsonValue::Parse(text->empty() ? std::string_view("{}") : std::string_view(*text));
        PuzzleOptions options;
        // Each option absent from the record keeps its default, so a partial record is still
        // usable.
        if (const JsonValue* desc = record.Find("shardNumDesc")) options.shardNumDesc = desc->AsString();
        if (const JsonValue* rotate = record.Find("rotate")) options.rotate = rotate->AsBool();
        if (const JsonValue* off = record.Find("pictureOff")) options.pictureOff = off->AsBool();
        return options;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace ContinueRecord
