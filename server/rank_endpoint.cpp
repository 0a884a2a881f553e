// The block game's rank board: each player's best score, the earlier one first among equals.

#include <nlohmann/json.hpp>

#include "endpoints.h"

namespace {

constexpr int64_t LISTED_PLACES = 20;
constexpr int64_t MAX_AVATAR = 19;

/// The top places, and the player's own wherever it is.
Json RankList(Database& database, const std::string& mode, const std::string& player) {
    const auto rows = database.Run(
        "SELECT place, score, name, avatar, player = ?2 FROM "
        "(SELECT row_number() OVER (ORDER BY score DESC, rowid) - 1 AS place, * FROM scores WHERE mode = ?1) "
        "WHERE place < ?3 OR player = ?2 ORDER BY place",
        {mode, player, LISTED_PLACES});
    Json list = Json::array();
    for (const auto& row : rows) {
        list.push_back({{"rank", row.Number(0)},
                        {"score", row.Number(1)},
                        {"info", {{"name", row.Text(2)}, {"avatar", std::to_string(row.Number(3))}}}});
        if (row.Number(4) != 0) list.back()["me"] = 1;
    }
    return list;
}

}  // namespace

Json UploadScore(const Call& call) {
    const std::string& player = call.Player("id");
    const std::string& mode = call.Text("game_mode");
    if (mode != "classic" && mode != "prop" && mode != "level") throw Refusal::BadField;
    const int64_t score = call.Number("score", 0, MAX_NUMBER);

    // A better score gets a new row, which puts it behind those who reached as much before.
    call.database.Run("DELETE FROM scores WHERE mode = ? AND player = ? AND score < ?", {mode, player, score});
    call.database.Run("INSERT INTO scores VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT DO UPDATE SET name = ?4, avatar = ?5",
                      {mode, player, score, call.Text("name"), call.Number("avatar", 0, MAX_AVATAR)});
    return {{"rank", RankList(call.database, mode, player)}};
}
