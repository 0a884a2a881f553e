#pragma once

/// How the login award is offered: a player with ads off gets the boosted award without an ad, and a player who has
/// not yet entered a game is not asked to watch one.
namespace LoginAwardLook {

/// The boosted award is this many times the plain one.
inline constexpr int BOOST_FACTOR = 5;

struct Look {
    int shownCoins = 0;
    bool adButton = false;      ///< Otherwise the plain claim takes the ad button's place.
    bool boostedClaim = false;  ///< The plain claim asks for the boosted award.
};

Look For(int loginAward, bool adFree, int gameCount);

}  // namespace LoginAwardLook
