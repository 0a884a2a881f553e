#pragma once

#include "sound/track.h"

/// The background music: a little over a minute that loops without a seam.
Track Music();
