/*
 * Duplicates a subtree in two passes. The first makes the nodes and components and records which
 * copy stands for which original; the second copies the component fields, sending references
 * through that record. The finished subtree leaves the stage's holding node last.
 */
#include "engine/scene/node_copier.h"

#include "engine/scene/component_class.h"
#include "engine/scene/stage.h"
#include "engine/widgets/canvas.h"
#include "platform/log.h"

SceneNode& NodeCopier::Copy(const SceneNode& source, SceneNode* parent) {
    // Built where nothing wakes, so that every field is copied before the first `Awake`.
    SceneNode& copy = CopyStructure(source, &Stage::Current().Holding(), source.ActiveSelf());
    // Waits for the whole structure, since a field may refer to a node or component that comes
    // later in the tree.
    for (const auto& [from, to] : components) {
        from->Class()->CopyFields(static_cast<const void*>(from), static_cast<void*>(to), *this);
    }
    // A top-level copy covers the screen before it wakes, as a top-level node of a scene does.
    if (!parent) {
        if (auto* canvas = copy.Get<Canvas>()) canvas->FitToScreen();
    }
    copy.SetParent(parent, Keep::Local);
    return copy;
}

Object* NodeCopier::Follow(Object* original) const {
    // Null is never recorded, so an empty reference stays empty.
    const auto found = copies.find(original);
    return found == copies.end() ? original : found->second;
}

SceneNode& NodeCopier::CopyStructure(const SceneNode& source, SceneNode* parent, bool active) {
    SceneNode& copy = SceneNode::Create(source.name, parent);
    copy.activeSelf = active;
    copy.anchorMin = source.anchorMin;
    copy.anchorMax = source.anchorMax;
    copy.pivot = source.pivot;
    copy.anchoredPosition = source.anchoredPosition;
    copy.sizeDelta = source.sizeDelta;
    copy.depth = source.depth;
    copy.scale = source.scale;
    copy.euler = source.euler;
    copy.turn = source.turn;
    copy.hitMargin = source.hitMargin;
    copies[&source] = &copy;
    for (const auto& component : source.Components()) {
        const ComponentClass* type = component->Class();
        if (!type || !type->create) {
            Log::Warning("A copy of \"{}\" lacks a component that no scene can name", source.Name());
            continue;
        }
        Component& made = copy.Attach(type->create());
        made.SetEnabled(component->Enabled());
        copies[component.get()] = &made;
        components.emplace_back(component.get(), &made);
    }
    // Set after the components, because `Attach` turns it on for a pointer handler and the source
    // may have it off.
    copy.hitTarget = source.hitTarget;
    for (const auto& child : source.children) {
        // A child that is being destroyed is left out with all that lies below it.
        if (!child->retiring) CopyStructure(*child, &copy, child->activeSelf);
    }
    return copy;
}

SceneNode& Instantiate(const SceneNode& source, SceneNode* parent) {
    NodeCopier copier;
    return copier.Copy(source, parent);
}
