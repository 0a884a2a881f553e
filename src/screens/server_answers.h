#pragma once

#include <optional>
#include <string>

#include "engine/routines/routine.h"
#include "platform/json.h"

/// What the menus take from the game server's answers, the same wherever they ask.
namespace ServerAnswers {

/// The answer to "v1/photo/query_pack", whose "ret" the caller has checked: the pack's picture files become those in
/// play, and their hashes are kept. Throws `JsonError` for an answer it cannot read.
void TakePackPictures(const JsonValue& answer, const std::string& packId);

/// The answer to "v1/award/temp_remove_ads": whether an ad-free period runs now, and until when. An answer that
/// cannot be read means none.
void TakeAdFreePeriod(const std::string& reply);

/// The coins that a share earned, and the balance that they make.
struct ShareAward {
    int coins = 0;
    int balance = 0;
};

/// The answer to "v1/award/share", wherever the player shared from: it is logged, today's share count is kept, and
/// the player is told once the day's rewarded shares are used up. The award to fly in, or none (the limit, a refusal
/// or an answer that cannot be read).
std::optional<ShareAward> TakeShareAward(const std::string& reply);

/// Asks that question before a jigsaw game and takes the answer; `answered` is false when the server could not be
/// reached, which the game-server client has told the player already, and the game must not start.
Routine AskAdFreePeriod(bool& answered);

}  // namespace ServerAnswers
