/*
 * Turns queued events into upload bodies: Take drains the caller's queue through Record and joins
 * the results, and Encode then decides whether that text travels raw or gzipped. No state is kept
 * here, so an event that has been taken exists only in the returned text.
 */
#include "services/event_log_batch.h"

#include "platform/gzip.h"
#include "platform/json.h"
#include "platform/unicode.h"

#include <algorithm>

namespace EventLogBatch {

std::string Record(const Item& item, const Sender& sender) {
    JsonValue record = JsonValue::Object({{"device_model", sender.deviceModel},
                                          {"device_name", sender.deviceName},
                                          {"channel", sender.channel},
                                          {"uuid", sender.uuid},
                                          {"event", item.name}});
    if (!sender.playerId.empty()) record.Set("player_id", sender.playerId);
    if (item.parameters) {
        for (const auto& [name, value] : *item.parameters) record.Set(name, value);
    }
    return record.ToJson();
}

std::string Take(std::deque<Item>& queue, const Sender& sender, std::size_t sizeThreshold) {
    std::string text;
    std::size_t units = 0;
    // The threshold is tested before a record is added, so the last one may run past it: at 100,
    // records of 60 and 70 units give 60 + 1 + 70 = 131.
    while (!queue.empty() && units < sizeThreshold) {
        const Item item = std::move(queue.front());
        queue.pop_front();
        if (!text.empty()) {
            text += '|';
            ++units;
        }
        const std::string record = Record(item, sender);
        units += static_cast<std::size_t>(Unicode::Utf16Length(record));
        text += record;
    }
    return text;
}

std::pair<std::string, bool> Encode(std::string raw, int sizeThreshold, float ratioThreshold) {
    // A negative threshold counts as 0; cast directly it would become a huge unsigned number and
    // switch compression off. With 1024 and 0.3, a text of 2000 bytes is sent packed at 500 bytes
    // but raw if it packs to 700.
    if (raw.size() >= static_cast<std::size_t>(std::max(0, sizeThreshold))) {
        std::string packed = Gzip::Compress(raw);
        if (static_cast<double>(packed.size()) <
            static_cast<double>(ratioThreshold) * static_cast<double>(raw.size())) {
            return {std::move(packed), true};
        }
    }
    return {std::move(raw), false};
}

}  // namespace EventLogBatch
