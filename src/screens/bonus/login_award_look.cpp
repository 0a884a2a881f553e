/*
 * Chooses the login award's amount and buttons from its arguments alone, without state.
 */
#include "screens/bonus/login_award_look.h"

namespace LoginAwardLook {

Look For(int loginAward, bool adFree, int gameCount) {
    if (adFree) return {loginAward * BOOST_FACTOR, false, true};
    return {loginAward, gameCount != 0, false};
}

}  // namespace LoginAwardLook
