/*
 * Builds the upload's form and turns the reply's JSON into plain values: the code and list first,
 * then single rows, then a row's icon and avatar. No state is kept between calls.
 */
#include "blockpuzzle/rank_board.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

#include "platform/json.h"

namespace RankBoard {
namespace {

constexpr int MEDALS = 3;
constexpr int FIRST_FAR_PLACE = 20;
constexpr int BADGE_ICON = 3;
constexpr int FAR_BADGE_ICON = 4;

}  // namespace

std::string CachedListKey(std::string_view gameMode) {
    return fmt::format("rank-result-{}", gameMode);
}

Http::Fields UploadForm(std::string_view gameMode, const Player& player, int score) {
    return {{"game_mode", std::string(gameMode)},
            {"id", player.id},
            {"score", std::to_string(score)},
            {"name", player.name},
            {"avatar", player.avatar}};
}

Reply ReadReply(std::string_view text) {
    const JsonValue reply = JsonValue::Parse(text);
    Reply read{reply["ret"].AsInt(), std::nullopt};
    if (read.ret >= 0) {
        // Read only for a code of 0 or more, so a refusal needs no list.
        const JsonValue& rank = reply["rank"];
        rank.Items();  // An array or an error.
        read.rank = rank;
    }
    return read;
}

std::optional<Row> ReadRow(const JsonValue& row) {
    const int rank = row["rank"].AsInt();
    // Tested before the other members are read, so a hidden row may lack them.
    if (rank < 0) return std::nullopt;
    const JsonValue& info = row["info"];
    // The presence of "me" marks the player's row; its value is not looked at.
    return Row{rank, row["score"].AsInt(), row.Has("me"), info["name"].AsString(), info["avatar"].AsString()};
}

RankIcon IconFor(int rank) {
    if (rank < MEDALS) return {rank, std::nullopt};
    // Place 19 shows 20 on icon 3, and place 20 shows 21 on icon 4.
    if (rank < FIRST_FAR_PLACE) return {BADGE_ICON, rank + 1};
    return {FAR_BADGE_ICON, rank + 1};
}

std::optional<int> AvatarIndex(std::string_view avatar, int avatarCount) {
    int number = 0;
    const auto [end, error] = std::from_chars(avatar.data(), avatar.data() + avatar.size(), number);
    // Parsing stops at the first character that is no digit, so the end test rejects "12a"; a
    // number too large for an int sets the error.
    if (avatar.empty() || error != std::errc{} || end != avatar.data() + avatar.size()) {
        throw std::invalid_argument(fmt::format("avatar \"{}\" is no number", avatar));
    }
    if (number < 0 || number >= avatarCount) return std::nullopt;
    return number;
}

}  // namespace RankBoard
