#include "engine/scene/scenes.h"

#include "engine/scene/scene_loader.h"
#include "engine/scene/stage.h"
#include "engine/widgets/layout.h"

void Scenes::Load(std::string name) {
    Stage::Current().RequestScene(std::move(name));
}

const std::string& Scenes::CurrentName() {
    return Stage::Current().SceneName();
}

SceneNode& Scenes::LoadTemplate(std::string_view name, SceneNode* parent) {
    return SceneLoader::BuildTemplate(name, parent);
}

SceneNode& Scenes::Everything() {
    return Stage::Current().Root();
}

SceneNode* Scenes::FindActive(std::string_view name) {
    // Breadth first, so that the nearest to the top is found; hidden nodes and all below them are passed over.
    std::vector<SceneNode*> queue = Stage::Current().Root().Children();
    for (std::size_t i = 0; i < queue.size(); ++i) {
        SceneNode* node = queue[i];
        if (!node->ActiveInHierarchy()) continue;
        if (node->Name() == name) return node;
        for (SceneNode* child : node->Children()) queue.push_back(child);
    }
    return nullptr;
}

void Scenes::UpdateLayouts() {
    Layout::UpdateAll();
}
