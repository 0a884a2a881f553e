// How a block game is written to its file and read back.
#include "blockpuzzle/block_game.h"

#include <fmt/core.h>

#include "blockpuzzle/shape_catalogue.h"
#include "platform/json.h"

namespace {

/// Far beyond any game, and far enough below the end of an int that the game can go on scoring and dealing.
constexpr int MAX_COUNT = 1'000'000'000;

std::string CandidateKey(int box) {
    return fmt::format("candidate_{}", box);
}

int ReadCount(const JsonValue& value, std::string_view name) {
    const int count = value.AsInt();
    if (count < 0 || count > MAX_COUNT) throw JsonError(fmt::format("the {} {} is out of range", name, count));
    return count;
}

}  // namespace

JsonValue BlockGame::Save() {
    needSave = false;
    JsonValue board = JsonValue::Array();
    for (int ty = 0; ty < CellMask::SIDE; ++ty) {
        JsonValue row = JsonValue::Array();
        for (int tx = 0; tx < CellMask::SIDE; ++tx) {
            const auto& block = cells[CellMask::Index(tx, ty)];
            row.Add(block ? block->spriteIdx : -1);
        }
        board.Add(std::move(row));
    }
    JsonValue state = JsonValue::Object(
        {{"width", CellMask::SIDE}, {"height", CellMask::SIDE}, {"board", std::move(board)}, {"score", score}});
    state.Set("time", gameTime);
    for (int box = 0; box < BOX_COUNT; ++box) {
        JsonValue candidate = JsonValue::Object();
        if (boxes[box]) {
            candidate.Set("shape", boxes[box]->shapeIdx);
            candidate.Set("sprite", boxes[box]->spriteIdx);
        }
        state.Set(CandidateKey(box), std::move(candidate));
    }
    state.Set("turn", turn);
    return state;
}

std::optional<std::string> BlockGame::Restore(std::string_view text) {
    // Each value takes effect as it is read: a damaged file keeps what came before the damage, and play goes on.
    try {
        const JsonValue state = JsonValue::Parse(text);
        const int width = state["width"].AsInt();
        const int height = state["height"].AsInt();
        score = ReadCount(state["score"], "score");
        gameTime = state["time"].AsNumber();
        const JsonValue& board = state["board"];
        for (int ty = 0; ty < height; ++ty) {
            const JsonValue& row = board[static_cast<std::size_t>(ty)];
            for (int tx = 0; tx < width; ++tx) {
                const int spriteIdx = row[static_cast<std::size_t>(tx)].AsInt();
                if (spriteIdx >= 0) PutBlock(tx, ty, spriteIdx);
            }
        }
        RestoreBoxes(state);
        const JsonValue* savedTurn = state.Find("turn");
        turn = savedTurn ? ReadCount(*savedTurn, "turn") : 0;
    } catch (const JsonError& error) {
        return error.what();
    }
    return std::nullopt;
}

void BlockGame::RestoreBoxes(const JsonValue& state) {
    for (int box = 0; box < BOX_COUNT; ++box) {
        const JsonValue& candidate = state[CandidateKey(box)];
        const JsonValue* shape = candidate.Find("shape");
        const JsonValue* sprite = candidate.Find("sprite");
        if (!shape || !sprite) {
            boxes[box].reset();
            continue;
        }
        const int shapeIdx = shape->AsInt();
        if (!ShapeCatalogue::IsShape(shapeIdx)) throw JsonError(fmt::format("no shape {} in the catalogue", shapeIdx));
        boxes[box] = Piece{shapeIdx, sprite->AsInt()};
    }
}
