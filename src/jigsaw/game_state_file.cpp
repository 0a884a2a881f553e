#include "jigsaw/game_state_file.h"

#include <fmt/format.h>
#include <cmath>
#include <unordered_map>

#include "platform/json.h"

namespace {

/// Seconds; a clock beyond this, some thirty years of play, is damage and not a game.
constexpr float MAX_GAME_TIME = 1e9f;

const char* Flag(bool value) {
    return value ? "True" : "False";
}

}  // namespace

std::string GameStateKey(std::string_view packId, std::string_view photoId, int width, int height, bool rotate,
                         bool pictureOff) {
    return fmt::format("{}-{}-{}-{}-{}-{}.txt", packId, photoId, width, height, Flag(rotate), Flag(pictureOff));
}

std::string WriteGameState(std::span<const SavedPiece> pieces, float gameTime, std::int64_t saveTime) {
    JsonValue state = JsonValue::Object();
    int doneCount = 0;
    for (const SavedPiece& piece : pieces) {
        state.Set(std::to_string(piece.id), JsonValue::Array({piece.position.x, piece.position.y, piece.angle}));
        doneCount += piece.locked;
    }
    state.Set("game-time", gameTime);
    state.Set("done-count", doneCount);
    state.Set("save-time", saveTime);
    return state.ToJson();
}

RestoredBoard ReadGameState(std::string_view text, std::span<const int> ids) {
    RestoredBoard board;
    JsonValue state;
    // Looked up by name once, so that a large board reads in one pass.
    std::unordered_map<std::string_view, const JsonValue*> members;
    try {
        state = JsonValue::Parse(text);
        for (const auto& [name, value] : state.Members()) members.emplace(name, &value);
    } catch (const JsonError& error) {
        board.error = error.what();
        return board;
    }
    for (const int id : ids) {
        const auto found = members.find(std::to_string(id));
        if (found == members.end()) continue;
        // A damaged member costs only its own piece: the next save rewrites the file from the board, so stopping
        // here would erase every healthy piece after it.
        try {
            const JsonValue* member = found->second;
            const Vec2 position{(*member)[0].AsFloat(), (*member)[1].AsFloat()};
            const int angle = (*member)[2].AsInt();
            if (!std::isfinite(position.x) || !std::isfinite(position.y) || !IsQuarterTurn(angle)) {
                throw JsonError(
                    fmt::format("piece {} lies at ({}, {}) turned by {}", id, position.x, position.y, angle));
            }
            board.pieces.push_back({id, position, angle, false});
        } catch (const JsonError& error) {
            const std::string problem = fmt::format("piece {}: {}", id, error.what());
            board.error = board.error ? *board.error + "; " + problem : problem;
        }
    }
    try {
        if (const JsonValue* time = state.Find("game-time")) {
            const float seconds = time->AsFloat();
            if (seconds >= 0 && seconds < MAX_GAME_TIME) board.gameTime = seconds;
        }
    } catch (const JsonError&) {
        // A clock that cannot be read starts from nothing; the pieces are what matters.
    }
    return board;
}

Vec2 PositionAfterQuarterTurn(Vec2 position, Vec2 pivot) {
    const Vec2 offset = position - pivot;
    return pivot + Vec2{-offset.y, offset.x};
}
