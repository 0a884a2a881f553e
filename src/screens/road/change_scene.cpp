#include "screens/road/change_scene.h"

#include "engine/scene/scenes.h"
#include "platform/files.h"
#include "platform/log.h"
#include "ui/scene_change.h"
#include "ui/ui_manager.h"

namespace Road {

void ChangeScene(const std::string& scene) {
    // A screen that this build does not have yet leaves the player where they are, rather than ending the game.
    if (!Files::Exists(Files::PackageDir() / "scenes" / (scene + ".yaml"))) {
        Log::Warning("there is no scene {} to change to", scene);
        return;
    }
    if (SceneChange::Instance) {
        SceneChange::Instance->ChangeScene(scene);
    } else {
        Scenes::Load(scene);
    }
}

void ShowCoinStore() {
    if (UIManager::Instance) UIManager::Instance->ShowCoinStore();
}

}  // namespace Road
