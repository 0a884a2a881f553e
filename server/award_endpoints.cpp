// Coins, experience and the ad-free period.

#include <algorithm>
#include <nlohmann/json.hpp>
#include <numeric>

#include "economy.h"
#include "endpoints.h"
#include "players.h"
#include "secrets.h"

namespace {

// DrawWheelSlot has no bounds check of its own, so the percentages must add up to exactly 100.
// With a smaller sum, a high draw would walk past the last slot.
static_assert(std::accumulate(std::begin(WHEEL), std::end(WHEEL), 0,
                              [](int sum, WheelSlot slot) { return sum + slot.percent; }) == 100);

Json Grant(const Call& call, const std::string& player, int64_t award) {
    return {{"award", award}, {"coin", AddCoins(call.database, player, award)}};
}

// Both login endpoints come through here and set the same login_award_day, so the plain award and
// the larger one after an ad share one claim. The check and the update run in the transaction that
// Answer opens, so two simultaneous calls cannot both pass the check.
Json ClaimLoginAward(const Call& call, int64_t award) {
    const std::string& player = call.Player();
    if (ReadPlayer(call.database, player, call.now).loginAwardClaimed) throw Refusal::AlreadyClaimed;
    call.database.Run("UPDATE players SET login_award_day = ? WHERE id = ?", {call.now.DayNumber(), player});
    return Grant(call, player, award);
}

size_t DrawWheelSlot() {
    size_t slot = 0;
    // Takes slot widths off the draw until the rest fits. A draw of 45 becomes 21 after slot 0 (24
    // percent) and 6 after slot 1 (15 percent), which is below the 10 of slot 2.
    for (int draw = RandomBelow(100); draw >= WHEEL[slot].percent; ++slot) draw -= WHEEL[slot].percent;
    return slot;
}

}  // namespace

// The statement compares level first and exp only on a tie. With level 3 and exp 50 stored, a
// report of level 4 and exp 0 is written, but one of level 3 and exp 40 is not.
Json AddExp(const Call& call) {
    const std::string& player = call.Player();
    // Must be checked before the next line, which uses level - 1 as an index.
    const int64_t level = call.Number("level", 1, std::ssize(call.catalog.levels));
    const int64_t exp = call.Number("exp", 0, call.catalog.levels[level - 1].exp);
    // A report that was sent again, or by a device that is behind, takes nothing away.
    call.database.Run("UPDATE players SET level = ?1, exp = ?2 WHERE id = ?3 AND (level, exp) < (?1, ?2)",
                      {level, exp, player});
    return Json::object();
}

Json AwardPhotoDone(const Call& call) {
    // The base is read first because it bounds the award: a base of 100 allows 100 to 1200.
    const int64_t base = call.Number("awardBase", 1, MAX_PHOTO_AWARD);
    return Grant(call, call.Player(), call.Number("award", base, base * MAX_PHOTO_AD_FACTOR));
}

Json AwardLevelUp(const Call& call) {
    const int64_t highestBonus = std::ranges::max(call.catalog.levels, {}, &Catalog::Level::bonus).bonus;
    return Grant(call, call.Player(), call.Number("award", 0, highestBonus));
}

Json AwardWatchedAd(const Call& call) {
    return Grant(call, call.Player(), WATCH_AD_AWARD);
}

Json AwardShare(const Call& call) {
    const std::string& player = call.Player();
    // Counts this share too: after two shares today it is 3 and still paid, and the next one makes
    // 4 and is refused.
    const int64_t count = ReadPlayer(call.database, player, call.now).sharesToday + 1;
    if (count > SHARES_PER_DAY) throw Refusal::ShareLimitReached;
    call.database.Run("UPDATE players SET share_day = ?, share_count = ? WHERE id = ?",
                      {call.now.DayNumber(), count, player});
    Json reply = Grant(call, player, SHARE_AWARD);
    reply["count"] = count;
    return reply;
}

Json AwardLogin(const Call& call) {
    return ClaimLoginAward(call, LOGIN_AWARD);
}

Json AwardLoginAfterAd(const Call& call) {
    return ClaimLoginAward(call, LOGIN_AWARD * LOGIN_AWARD_AD_FACTOR);
}

Json SpinWheel(const Call& call) {
    const std::string& player = call.Player();
    const size_t slot = DrawWheelSlot();
    // AD_FREE_PRIZE is a marker of -1, not an amount, so it must not reach Grant, which would take
    // a coin away.
    if (WHEEL[slot].prize != AD_FREE_PRIZE) {
        Json reply = Grant(call, player, WHEEL[slot].prize);
        reply["idx"] = slot;
        return reply;
    }
    // A new period is added to what is left of the old one: with 600 seconds left, 4200 are stored
    // and reported.
    const int64_t seconds = ReadPlayer(call.database, player, call.now).adFreeSeconds + AD_FREE_SECONDS;
    call.database.Run("UPDATE players SET ad_free_until = ? WHERE id = ?", {call.now.seconds + seconds, player});
    return {{"idx", slot}, {"award", AD_FREE_PRIZE}, {"seconds", seconds}};
}

// Sets "ret" itself, and Answer keeps it because emplace leaves an existing member alone.
Json QueryAdFreeTime(const Call& call) {
    const int64_t seconds = ReadPlayer(call.database, call.Player(), call.now).adFreeSeconds;
    // The game takes a "ret" of exactly 0 to mean that a period runs.
    return {{"ret", seconds > 0 ? 0 : 1}, {"expire", seconds}};
}
