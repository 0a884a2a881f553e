// What the game server gives away, in coins unless a name says otherwise.
#pragma once

#include <cstdint>

constexpr int64_t STARTING_COINS = 100;
constexpr int64_t LOGIN_AWARD = 20;
constexpr int64_t LOGIN_AWARD_AD_FACTOR = 5;
constexpr int64_t WATCH_AD_AWARD = 50;
constexpr int64_t SHARE_AWARD = 50;
constexpr int64_t SHARES_PER_DAY = 3;

// The game works out a solved picture's award itself; the server only refuses what no game could have earned.
constexpr int64_t MAX_PHOTO_AWARD = 170;
constexpr int64_t MAX_PHOTO_AD_FACTOR = 12;

constexpr int64_t AD_FREE_PRIZE = -1;
constexpr int64_t AD_FREE_SECONDS = 3600;

struct WheelSlot {
    int64_t prize;
    int percent;
};
constexpr WheelSlot WHEEL[] = {{20, 24}, {50, 15}, {AD_FREE_PRIZE, 10}, {100, 7}, {10, 20}, {200, 3},
                               {30, 20}, {500, 1}};
