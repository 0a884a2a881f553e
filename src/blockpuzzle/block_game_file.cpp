// How a block game is written to its file and read back.
#include "blockpuzzle/block_game.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <string>
#include <vector>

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
    // Each value is read on its own: a damaged one is left at the fresh game's value and named in the answer, and
    // every sound value beside it still comes back, so that one bad field does not cost the player the whole game.
    std::vector<std::string> errors;
    const auto read = [&errors](auto&& step) {
        try {
            step();
        } catch (const JsonError& error) {
            errors.emplace_back(error.what());
        }
    };
    JsonValue state;
    read([&] { state = JsonValue::Parse(text); });
    if (!errors.empty()) return errors.front();
    // The file is always written 8 by 8; a size that cannot be read is taken as that.
    int width = CellMask::SIDE;
    int height = CellMask::SIDE;
    read([&] { width = state["width"].AsInt(); });
    read([&] { height = state["height"].AsInt(); });
    read([&] { score = ReadCount(state["score"], "score"); });
    read([&] { gameTime = state["time"].AsNumber(); });
    read([&] {
        const JsonValue& board = state["board"];
        // Only rows and columns that can lie on the board are looked at, whatever the file says its size is.
        for (int ty = 0; ty < std::min(height, CellMask::SIDE); ++ty) {
            read([&] {
                const JsonValue& row = board[static_cast<std::size_t>(ty)];
                for (int tx = 0; tx < std::min(width, CellMask::SIDE); ++tx) {
                    read([&] {
                        const int spriteIdx = row[static_cast<std::size_t>(tx)].AsInt();
                        if (spriteIdx >= 0) PutBlock(tx, ty, spriteIdx);
                    });
                }
            });
        }
    });
    for (int box = 0; box < BOX_COUNT; ++box) read([&] { RestoreBox(state, box); });
    read([&] {
        const JsonValue* savedTurn = state.Find("turn");
        turn = savedTurn ? ReadCount(*savedTurn, "turn") : 0;
    });
    if (errors.empty()) return std::nullopt;
    return fmt::format("{}", fmt::join(errors, "; "));
}

void BlockGame::RestoreBox(const JsonValue& state, int box) {
    boxes[box].reset();
    const JsonValue& candidate = state[CandidateKey(box)];
    const JsonValue* shape = candidate.Find("shape");
    const JsonValue* sprite = candidate.Find("sprite");
    if (!shape || !sprite) return;
    const int shapeIdx = shape->AsInt();
    if (!ShapeCatalogue::IsShape(shapeIdx)) throw JsonError(fmt::format("no shape {} in the catalogue", shapeIdx));
    boxes[box] = Piece{shapeIdx, sprite->AsInt()};
}
