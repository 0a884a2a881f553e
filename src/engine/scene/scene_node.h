#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/scene/component.h"

class DrawStep;

/// What stays the same when a node moves to another parent.
enum class Keep { World, Local };

/// Whether a search looks into hidden nodes.
enum class Search { Active, All };

/// A node of the scene: a rectangle anchored in its parent's, a transform, components and children.
/// World positions are screen pixels, origin bottom left.
class SceneNode : public Object {
public:
    /// A new, empty, active node: the last child of `parent`, or without one a top-level node of the scene.
    static SceneNode& Create(std::string name, SceneNode* parent);

    ~SceneNode() override;

    int Id() const { return id; }
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    // Life

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    /// At the end of the frame.
    void Destroy();
    /// Handles read as empty at once; the memory still lasts to the end of the frame.
    void DestroyImmediate();
    /// Lets a top-level node survive scene changes.
    void KeepAcrossScenes() { keptAcrossScenes = true; }

    // Hierarchy

    /// Null for a top-level node.
    SceneNode* Parent() const { return parent && parent->parent ? parent : nullptr; }
    SceneNode& Root();
    void SetParent(SceneNode* newParent, Keep keep = Keep::World);
    bool IsInside(const SceneNode& ancestor) const;

    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneNode& Child(int index) const { return *children.at(index); }
    /// A snapshot, so that the loop over it may move or destroy them.
    std::vector<SceneNode*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(parent->ChildCount() - 1); }

    /// The nearest descendant of that name, hidden ones included; "a/b" is the nearest "b" below the nearest "a".
    SceneNode* Find(std::string_view path) const;

    // Components

    template <class T>
    T& Add() {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }
    Component& Attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// The node's first component of that class, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// On this node or the nearest ancestor that has one.
    template <class T>
    T* GetAbove() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetAbove<T>();
    }

    /// On this node and below, in hierarchy order.
    template <class T>
    std::vector<T*> GetAllBelow(Search search = Search::Active) const {
        std::vector<T*> found;
        Collect(found, search);
        return found;
    }

    /// The first on this node or below.
    template <class T>
    T* GetBelow(Search search = Search::Active) const {
        const auto all = GetAllBelow<T>(search);
        return all.empty() ? nullptr : all.front();
    }

    // Rectangle, in the node's own units

    /// The fractions of the parent's rectangle that this one's corners are tied to.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);
    /// Of the pivot, from its place between the anchors.
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 value);
    /// How much larger the rectangle is than the area between its anchors.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);
    /// The bottom-left and the top-right corner, each from its anchor.
    Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return anchoredPosition + sizeDelta * (1.0f - pivot); }
    void SetOffsets(Vec2 min, Vec2 max);
    Vec2 Size() const { return Placed().size; }
    void SetSize(Vec2 value) { SetSizeDelta(value - AnchorSpan()); }
    /// Around the pivot, which is the origin of the node's frame.
    Rect LocalRect() const;

    // Transform

    Vec3 LocalPosition() const { return {Placed().localPosition, depth}; }
    void SetLocalPosition(Vec3 value);
    void SetLocalPosition(Vec2 value) { SetLocalPosition(Vec3(value, depth)); }
    Vec3 Position() const;
    void SetPosition(Vec3 value);
    void SetPosition(Vec2 value);
    Vec3 LocalScale() const { return scale; }
    void SetLocalScale(Vec3 value);
    void SetLocalScale(float value) { SetLocalScale(Vec3(value)); }
    Vec3 WorldScale() const { return parent ? parent->WorldScale() * scale : scale; }
    Quaternion LocalRotation() const { return FromEuler(euler); }
    void SetLocalRotation(Quaternion value) { SetLocalEuler(ToEuler(value)); }
    Vec3 LocalEuler() const { return euler; }
    void SetLocalEuler(Vec3 degrees);
    /// Degrees, counter-clockwise on the screen.
    void SetLocalAngle(float degrees) { SetLocalEuler({0, 0, degrees}); }

    const Affine& ToWorld() const { return Placed().toWorld; }
    Vec2 WorldToLocal(Vec2 point) const { return ToWorld().InversePoint(point); }
    /// The upright box around the rectangle, in screen pixels.
    Rect WorldBounds() const { return ToWorld().Bounds(LocalRect()); }

    // Input and layout

    /// Whether a finger on the rectangle hits this node. A component that handles pointers turns it on.
    bool IsHitTarget() const { return hitTarget; }
    void SetHitTarget(bool value) { hitTarget = value; }
    /// How far beyond the rectangle a finger still hits.
    float HitMargin() const { return hitMargin; }
    void SetHitMargin(float value) { hitMargin = value; }

    /// Changes whenever a layout on this node has something new to arrange.
    unsigned LayoutVersion() const { return layoutVersion; }
    void InvalidateLayout() { ++layoutVersion; }

    /// The components that draw, or that change how the children are drawn.
    const std::vector<DrawStep*>& DrawSteps() const { return drawSteps; }
    /// Whether a child that lies wholly outside the clip is left out of drawing, with all below it: the items of a
    /// long list. Only a list's owner knows that its items keep their parts near their own rectangle.
    bool CullsChildren() const { return cullsChildren; }
    void SetCullsChildren(bool value) { cullsChildren = value; }

private:
    friend class Stage;
    friend class NodeCopier;

    struct Placement {
        Vec2 size{0, 0};
        Vec2 localPosition{0, 0};
        Affine toWorld;
    };

    explicit SceneNode(std::string nodeName);

    template <class T>
    void Collect(std::vector<T*>& found, Search search) const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        for (const auto& child : children) {
            if (search == Search::All || child->activeSelf) child->Collect(found, search);
        }
    }

    const Placement& Placed() const {
        if (moved) Place();
        return placement;
    }
    void Place() const;
    void MarkMoved();
    Vec2 AnchorSpan() const;
    Vec2 AnchorPoint() const;
    float WorldAngle() const { return euler.z + (parent ? parent->WorldAngle() : 0); }

    std::unique_ptr<SceneNode> Detach();
    void Adopt(std::unique_ptr<SceneNode> child);
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);
    void Retire();

    int id;
    std::string name;
    SceneNode* parent = nullptr;  // Top-level nodes hang below the stage's hidden root.
    std::vector<std::unique_ptr<Component>> components;
    std::vector<DrawStep*> drawSteps;
    std::vector<std::unique_ptr<SceneNode>> children;

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{0, 0};
    float depth = 0;
    Vec3 scale{1, 1, 1};
    Vec3 euler{0, 0, 0};
    Affine turn;  // `euler` as it looks from the front.

    mutable Placement placement;
    mutable bool moved = true;  // When a node has moved, so has everything below it.

    unsigned layoutVersion = 1;
    float hitMargin = 0;
    bool hitTarget = false;
    bool cullsChildren = false;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool keptAcrossScenes = false;
    bool retiring = false;
};

/// A copy of `source` and all below it, with their scene-set fields, as the last child of `parent` (null: top-level).
/// References into the copied nodes follow the copy. It is active when `source` itself is, so a template whose copies
/// should wake at once lies below a hidden node.
SceneNode& Instantiate(const SceneNode& source, SceneNode* parent);

/// Copies the component's node and returns the copy's component.
template <std::derived_from<Component> T>
T& Instantiate(const T& source, SceneNode* parent) {
    return *Instantiate(source.Node(), parent).template Get<T>();
}
