// Logging in, binding an account, and handing a player's progress to a device.

#include <nlohmann/json.hpp>

#include "economy.h"
#include "endpoints.h"
#include "players.h"
#include "secrets.h"

namespace {

constexpr std::chrono::months DAILY_CALENDAR_REACH{6};
constexpr size_t MAX_SIGN_IN_TOKEN_BYTES = 4096;

bool HasAccount(Database& database, const std::string& player) {
    return !database.Run("SELECT 1 FROM accounts WHERE player = ?", {player}).empty();
}

// The id must have a row, or `ReadPlayer` throws. The packs start as an empty object, so a player
// who owns none gets {} and not null, and an unbound account is sent as null.
Json PlayerData(const Call& call, const std::string& id) {
    const PlayerRecord player = ReadPlayer(call.database, id, call.now);
    Json paid = Json::object();
    for (const auto& row : call.database.Run("SELECT pack FROM owned_packs WHERE player = ?", {id})) {
        paid[row.Text(0)] = 1;
    }
    return {{"playerId", id},
            {"data",
             {{"coin", player.coin},
              {"level", player.level},
              {"exp", player.exp},
              {"paid", paid},
              {"hide_banner", nullptr},
              {"google", HasAccount(call.database, id) ? Json("bound") : Json()},
              {"createTime", player.created}}}};
}

Json DailyCalendar(std::chrono::year_month_day today) {
    // Subtracting from a year and month leaves the day out of it: on 31 August the reach of six
    // months leads to February, and the calendar starts on the 1st, where counting back from the
    // 31st would name a day that does not exist.
    const auto firstMonth = today.year() / today.month() - DAILY_CALENDAR_REACH;
    return {{"start", DayText(firstMonth / 1)}, {"today", DayText(today)}};
}

}  // namespace

Json Ping(const Call&) {
    return Json::object();
}

Json Login(const Call& call) {
    // Whatever a device remembers, even nothing or nonsense, it gets a player to go on with.
    const auto remembered = call.form.find("playerId");
    // Only a request without the field is refused; an id that no player has leads to a new player
    // below.
    if (remembered == call.form.end()) throw Refusal::BadField;
    const std::string id =
        PlayerExists(call.database, remembered->second) ? remembered->second : CreatePlayer(call.database);
    // `PlayerData` reads the same row again for its own part; this copy supplies the daily and
    // ad-free fields that it leaves out.
    const PlayerRecord player = ReadPlayer(call.database, id, call.now);

    Json reply = PlayerData(call, id);
    reply["awardConfig"]["level"] = Json::object();
    // The first push turns the missing entry into an array, which then holds one pair of prize and
    // percent per slot, in the wheel's order.
    for (const WheelSlot& slot : WHEEL) reply["extraBonusConfig"].push_back({slot.prize, slot.percent});
    reply["watchAdsAward"] = WATCH_AD_AWARD;
    reply["shareAward"] = {SHARE_AWARD, SHARES_PER_DAY};
    reply["loginAward"] = player.loginAwardClaimed ? 0 : LOGIN_AWARD;
    // Sent as text that itself holds JSON: after 3 shares the value is the string {"count":3}, not
    // a nested object.
    reply["shareInfo"] = Json{{"count", player.sharesToday}}.dump();
    // Only an account lets a second device finish pictures that this one has not heard of.
    reply["forceSyncProgress"] = HasAccount(call.database, id);
    reply["daily"] = DailyCalendar(call.now.day);
    reply["tempRemoveAds"] = player.adFreeSeconds > 0 ? Json(player.adFreeSeconds) : Json();
    return reply;
}

// Ties a sign-in token to a player, or finds the player it is already tied to. Only the token's
// hash is stored and looked up.
Json BindGoogle(const Call& call) {
    const std::string& player = call.Player("player_id");
    const std::string tokenHash = Sha256Hex(call.Text("id_token", MAX_SIGN_IN_TOKEN_BYTES));
    const auto owner = call.database.Run("SELECT player FROM accounts WHERE token_hash = ?", {tokenHash});
    // Comes before the check below, so a token that is already bound answers with its owner's
    // progress, even when another player asks, and binding the same pair twice is not refused.
    if (!owner.empty()) return PlayerData(call, owner[0].Text(0));

    if (HasAccount(call.database, player)) throw Refusal::BoundToAnotherAccount;
    call.database.Run("INSERT INTO accounts VALUES (?, ?)", {tokenHash, player});
    return {{"ret", 1}};
}

Json UnbindApple(const Call& call) {
    call.Player("player_id");  // No such account can be bound here, so every known player is rid of theirs.
    return Json::object();
}

Json SyncProgress(const Call& call) {
    // Starts as an array, so that a player with no finished pictures gets [] and not null.
    Json keys = Json::array();
    for (const auto& row : call.database.Run("SELECT photo FROM done_photos WHERE player = ?", {call.Player()})) {
        keys.push_back(row.Text(0));
    }
    return {{"donePhotos", keys}};
}
