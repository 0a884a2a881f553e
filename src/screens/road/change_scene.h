#pragma once

#include <string>

/// How the menus leave a screen and open the coin store: through the long-lived scene changer and UI manager, which
/// settle what outlives screens, or directly when a screen runs without them.
namespace Road {

void ChangeScene(const std::string& scene);
void ShowCoinStore();

}  // namespace Road
