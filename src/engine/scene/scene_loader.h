#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/data.h"
#include "engine/scene/scene_node.h"

/// Builds nodes from their descriptions in YAML: a scene is a list of top-level nodes, a template one node.
///
/// A node is a map: `name`, `style` (one or a list, from "scenes/styles.yaml"), `template`, `anchor`, `pivot`,
/// `position`, `size`, `margins`, `rotation`, `scale`, `active`, `hit-margin`, `children`, and for each component its
/// class name with a map of its fields. A style or template gives a base that the node's own keys override: fields of a
/// component one by one, and children by name (a child of a name that the base lacks comes after the base's).
namespace SceneLoader {

/// Replaces nothing: builds "scenes/<name>.yaml" below the stage's root.
void BuildScene(const std::string& name);

/// Builds "scenes/templates/<name>.yaml" below `parent` (null: top-level).
SceneNode& BuildTemplate(std::string_view name, SceneNode* parent);

/// Builds the nodes that `list` describes below `parent` (null: top-level), and wakes them once all are made.
std::vector<SceneNode*> Build(const Data& list, SceneNode* parent);

}  // namespace SceneLoader
