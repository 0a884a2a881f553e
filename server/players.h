// The facts about a player that several endpoints read or change.
#pragma once

#include <cstdint>
#include <string>

#include "calendar.h"
#include "database.h"

struct PlayerRecord {
    std::string created;
    int64_t coin, level, exp;
    bool loginAwardClaimed;  // Today.
    int64_t sharesToday;
    int64_t adFreeSeconds;  // Left of the ad-free period; 0 when none runs.
};

bool PlayerExists(Database& database, const std::string& id);
/// Answers with the new player's id, which is also all that proves who they are.
std::string CreatePlayer(Database& database);
PlayerRecord ReadPlayer(Database& database, const std::string& id, Moment now);
/// Answers with the new balance.
int64_t AddCoins(Database& database, const std::string& id, int64_t coins);
