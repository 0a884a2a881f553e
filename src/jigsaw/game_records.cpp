/*
 * Turns a game's small records into JSON text and file names, and restores the tray's order from
 * such a text. Nothing here touches storage: the callers get strings and pass strings in. To
 * resume a tray, ReadTrayOrder yields the key and the ids, and ApplyTrayOrder then rearranges a
 * row in place.
 */
#include "jigsaw/game_records.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "platform/json.h"

std::string LastParamKey(std::string_view packId, std::string_view photoId) {
    return fmt::format("last-param-{}-{}.txt", packId, photoId);
}

std::string WriteLastParam(const PuzzleOptions& options) {
    return JsonValue::Object(
               {{"rotate", options.rotate}, {"pictureOff", options.pictureOff}, {"shardNumDesc", options.shardNumDesc}})
        .ToJson();
}

std::string WriteLastGameInfo(const LastGameInfo& info) {
    JsonValue record = JsonValue::Object({{"gameType", info.gameType}});
    // Other pictures leave the four date members out altogether instead of writing zeros.
    if (info.daily) {
        record.Set("year", info.daily->year);
        record.Set("month", info.daily->month);
        record.Set("day", info.daily->day);
        record.Set("dailyIdx", info.daily->dailyIdx);
    }
    record.Set("packId", info.packId);
    record.Set("photoId", info.photoId);
    record.Set("rotate", info.options.rotate);
    record.Set("pictureOff", info.options.pictureOff);
    record.Set("shardNumDesc", info.options.shardNumDesc);
    record.Set("shape", info.shape);
    record.Set("imagePath", info.imagePath);
    return record.ToJson();
}

std::string WriteTrayOrder(std::string_view key, std::span<const int> ids) {
    return JsonValue::Object({{"key", key}, {"order", JsonValue::ArrayOf(ids)}}).ToJson();
}

TrayOrder ReadTrayOrder(std::string_view text) {
    const JsonValue record = JsonValue::Parse(text);
    TrayOrder order{record["key"].AsString(), std::nullopt};
    if (const JsonValue* ids = record.Find("order")) {
        // Created before the loop, so that an empty list stays distinct from a record without one.
        order.order.emplace();
        for (const JsonValue& id : ids->Items()) order.order->push_back(id.AsInt());
    }
    return order;
}

// Row {5, 7, 9} with order {9, 5} becomes {9, 7, 5}, then {9, 5, 7}. An id listed twice ends at
// its later position.
std::optional<std::string> ApplyTrayOrder(std::vector<int>& rowIds, std::span<const int> order) {
    for (size_t k = 0; k < order.size(); ++k) {
        const auto found = std::ranges::find(rowIds, order[k]);
        if (found == rowIds.end()) continue;
        // Tested after the search, so an absent id past the row's end is no error.
        if (k >= rowIds.size())
            return fmt::format("piece {} has no slot {} in a tray of {}", order[k], k, rowIds.size());
        std::iter_swap(found, rowIds.begin() + k);
    }
    return std::nullopt;
}

// Each part is rounded down after the larger ones are taken off: 3725.9 gives 1 hour, 2 minutes
// and 5 seconds, shown as "01:02:05".
std::string GameTimeString(float seconds) {
    const int hours = int(std::floor(seconds / 3600));
    const int minutes = int(std::floor((seconds - 3600.0f * hours) / 60));
    const int rest = int(std::floor(seconds - 3600.0f * hours - 60.0f * minutes));
    if (hours == 0) return fmt::format("{:02}:{:02}", minutes, rest);
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, rest);
}

int CoinAward(int baseForPieceCount, bool rotate, int rotateFactor, bool pictureOff, int pictureOffFactor) {
    // An option not in use multiplies by 1: a base of 10 with factors 2 and 3 earns 60 with both,
    // 20 with rotation alone.
    return baseForPieceCount * (rotate ? rotateFactor : 1) * (pictureOff ? pictureOffFactor : 1);
}
