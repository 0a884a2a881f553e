#pragma once

#include <string>

/// Every change of screen goes through here: downloads of the old screen are dropped, the banner is there only in
/// the two game scenes, and a new player is led to the pack store once.
namespace SceneChange {

/// `origin` names the road that leads there; "login" is the end of the start-up chain.
void ChangeScene(const std::string& name, const std::string& origin = {});

/// The scene most recently asked for.
const std::string& LastTarget();

}  // namespace SceneChange
