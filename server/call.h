// One request to the game server or the rank board, as its endpoint sees it.
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "calendar.h"
#include "catalog.h"
#include "database.h"

using Json = nlohmann::json;

/// The game reads every number as a 32-bit integer.
constexpr int64_t MAX_NUMBER = std::numeric_limits<int32_t>::max();

/// Thrown by an endpoint: the call changes nothing, and the value is the reply's "ret".
enum class Refusal {
    BadField = -10000,
    UnknownPlayer = -10010,
    BoundToAnotherAccount = -10020,
    UnknownContent = -20000,
    NotEnoughCoins = -20010,
    PackNotOwned = -20020,
    ShareLimitReached = -30000,
    AlreadyClaimed = -30010,
};

/// Each reader refuses the call when its field is missing, repeated or not what is asked for.
struct Call {
    /// Printable UTF-8, not empty.
    const std::string& Text(const std::string& field, size_t maxBytes = 128) const;
    int64_t Number(const std::string& field, int64_t min, int64_t max) const;
    /// The id of a known player.
    const std::string& Player(const std::string& field = "playerId") const;

    Database& database;
    const Catalog& catalog;
    Moment now;
    const std::string& body;
    std::multimap<std::string, std::string> form;
};

/// Answers with the reply's members; "ret" is 0 unless it is among them.
using Endpoint = Json (*)(const Call&);

/// The reply's text. What the endpoint changed is stored before this returns.
std::string Answer(Endpoint endpoint, const Call& call);
