/*
 * Splits an award evenly: 45 gives 20 coins of 2, remainder 5.
 */
#include "ui/coin_split.h"

#include <algorithm>

CoinSplit SplitCoins(int amount) {
    if (amount <= 0) return {};
    // Small awards fly one coin per unit, so `perCoin` is at least 1.
    const int coins = std::min(amount, CoinSplit::MAX_COINS);
    const int perCoin = amount / coins;
    return {coins, perCoin, amount - coins * perCoin};
}
