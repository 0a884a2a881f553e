// Signs the game in with the local back end as the title screen's login does, for the tools that open later screens
// directly: the gallery, the journeys and the benchmarks.
#pragma once

#include <string>

#include "local_server.h"

/// Logs in the player the game remembers, or a new one, and hands the reply to the game's store. A scene with the
/// store must be running; the ads start as after the title screen's login. Returns the player id.
std::string SignIn(const LocalServer& server);
