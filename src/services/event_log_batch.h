#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// The body of an event-log upload: one compact JSON record per event, joined by "|".
namespace EventLogBatch {

/// Parameters keep their order; one named like a fixed key takes that key's place.
using Parameters = std::vector<std::pair<std::string, std::string>>;

struct Item {
    std::string name;
    std::optional<Parameters> parameters;
};

/// Who sends: device and install, and the player once the game server has named one.
struct Sender {
    std::string deviceModel;
    std::string deviceName;
    std::string channel;
    std::string uuid;
    std::string playerId;
};

std::string Record(const Item& item, const Sender& sender);

/// Takes records from the front of `queue` while the text is shorter than `sizeThreshold` UTF-16 units.
std::string Take(std::deque<Item>& queue, const Sender& sender, std::size_t sizeThreshold);

/// The body to post, and whether it is gzip: compressed only from `sizeThreshold` bytes, and only when that leaves
/// less than `ratioThreshold` of the raw size.
std::pair<std::string, bool> Encode(std::string raw, int sizeThreshold, float ratioThreshold);

}  // namespace EventLogBatch
