#pragma once

/// How an award of coins is shared among the coins that fly: at most `MAX_COINS`, each adding `perCoin`, and the
/// last one adding the remainder too.
struct CoinSplit {
    static constexpr int MAX_COINS = 20;

    int coins = 0;
    int perCoin = 0;
    int remainder = 0;
};

/// No coin flies for an amount of 0 or less.
CoinSplit SplitCoins(int amount);
