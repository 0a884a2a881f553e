/*
 * Keeps the players table, with one statement per call. An id is made by `RandomHex` and stored
 * with the starting coins. `ReadPlayer` and `AddCoins` then take the row for granted and throw
 * when there is none, so an id that comes from outside has to pass `PlayerExists` first.
 */
#include "players.h"

#include "call.h"
#include "economy.h"
#include "secrets.h"

namespace {

constexpr size_t PLAYER_ID_BYTES = 10;  // Beyond guessing, yet short enough for a line of the settings menu.

}  // namespace

bool PlayerExists(Database& database, const std::string& id) {
    return !database.Run("SELECT 1 FROM players WHERE id = ?", {id}).empty();
}

std::string CreatePlayer(Database& database) {
    std::string id = RandomHex(PLAYER_ID_BYTES);
    database.Run("INSERT INTO players (id, coin) VALUES (?, ?)", {id, STARTING_COINS});
    return id;
}

PlayerRecord ReadPlayer(Database& database, const std::string& id, Moment now) {
    // The daily fields compare a stored day with today's number, so 3 shares counted yesterday
    // read as 0 without a reset being written.
    const auto rows = database.Run(
        "SELECT created, coin, level, exp, login_award_day = ?2, iif(share_day = ?2, share_count, 0), "
        "max(ad_free_until - ?3, 0) FROM players WHERE id = ?1",
        {id, now.DayNumber(), now.seconds});
    const Database::Row& row = rows.at(0);
    return {row.Text(0), row.Number(1), row.Number(2), row.Number(3), row.Number(4) != 0, row.Number(5), row.Number(6)};
}

int64_t AddCoins(Database& database, const std::string& id, int64_t coins) {
    // RETURNING hands back the capped balance from the same statement, so no other change can come
    // between the update and the read.
    const auto rows =
        database.Run("UPDATE players SET coin = min(coin + ?, ?) WHERE id = ? RETURNING coin", {coins, MAX_NUMBER, id});
    return rows.at(0).Number(0);
}
