#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_node.h"

/// The scene that is showing, and the way to another.
namespace Scenes {

/// Replaces the scene at the end of the frame, and then releases the assets that nothing uses any more.
void Load(std::string name);

const std::string& CurrentName();

/// Builds "scenes/templates/<name>.yaml" below `parent` (null: top-level).
SceneNode& LoadTemplate(std::string_view name, SceneNode* parent);

/// The hidden node above all top-level nodes, for searches across the scene and the long-lived services.
SceneNode& Everything();

/// The first active node of that name.
SceneNode* FindActive(std::string_view name);

/// Every component of that class, in the scene and on long-lived nodes.
template <class T>
std::vector<T*> FindAll(Search search = Search::Active) {
    return Everything().GetAllBelow<T>(search);
}

/// Brings every layout up to date now, in place of before the next drawing.
void UpdateLayouts();

}  // namespace Scenes
