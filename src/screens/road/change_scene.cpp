#include "screens/road/change_scene.h"

#include "engine/scene/scenes.h"
#include "ui/scene_change.h"
#include "ui/ui_manager.h"

namespace Road {

void ChangeScene(const std::string& scene) {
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
