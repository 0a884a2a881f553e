#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/scene/scene_node.h"

/// Copies a subtree and knows, while it does, which copy stands for which original.
class NodeCopier {
public:
    SceneNode& Copy(const SceneNode& source, SceneNode* parent);

    /// The copy of `original`, or `original` itself when it lies outside the copied nodes.
    Object* Follow(Object* original) const;

private:
    SceneNode& CopyStructure(const SceneNode& source, SceneNode* parent, bool active);

    std::unordered_map<const Object*, Object*> copies;
    std::vector<std::pair<const Component*, Component*>> components;
};
