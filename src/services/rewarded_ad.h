#pragma once

#include "engine/routines/routine.h"

/// Plays a rewarded video and waits for it to close, for the reward panel until the ads manager serves it: `completed`
/// says whether the player earned the reward. Without a video to show it ends at once with false.
Routine PlayRewardedAd(bool& completed);
