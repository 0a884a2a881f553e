/*
 * Keeps the node tree: ownership, activity, placement and destruction. A parent owns its children,
 * and a node changes parents by `Detach` and then `Adopt`, which marks its placement stale and
 * refreshes its activity. Setters mostly just mark a node and what lies below it as moved; `Place`
 * works out size and transform again from the parent. Activity changes set all flags first and
 * call components afterwards. Destruction retires a subtree before the stage takes over its
 * memory.
 */
#include "engine/scene/scene_node.h"

#include <algorithm>
#include <deque>

#include "engine/faults.h"
#include "engine/input/pointer_event.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component_class.h"
#include "engine/scene/stage.h"

namespace {

/// The turn of `euler` as it looks from the front: where the x and y axes land on the screen's plane.
Affine TurnOf(Vec3 euler) {
    // Dropping z flattens the turn without perspective: 60 degrees about y leaves the x axis at
    // half its length, (0.5, 0).
    const Quaternion rotation = FromEuler(euler);
    const Vec3 x = rotation * Vec3(1, 0, 0);
    const Vec3 y = rotation * Vec3(0, 1, 0);
    return {{x.x, x.y}, {y.x, y.y}, {0, 0}};
}

bool HandlesPointers(Component& component) {
    return dynamic_cast<PressHandler*>(&component) || dynamic_cast<ClickHandler*>(&component) ||
           dynamic_cast<DragHandler*>(&component) || dynamic_cast<WheelHandler*>(&component);
}

}  // namespace

// A node made while no stage exists gets the id 0.
SceneNode::SceneNode(std::string nodeName)
    : id(Stage::Exists() ? Stage::Current().NextNodeId() : 0), name(std::move(nodeName)) {}

SceneNode::~SceneNode() {
    // Children first, so that none outlives its parent's memory.
    children.clear();
    components.clear();
}

SceneNode& SceneNode::Create(std::string name, SceneNode* parent) {
    SceneNode* node = new SceneNode(std::move(name));
    // Without a parent the node goes below the stage's root, which then owns it; the returned
    // reference does not.
    SceneNode& home = parent ? *parent : Stage::Current().Root();
    home.Adopt(std::unique_ptr<SceneNode>(node));
    return *node;
}

void SceneNode::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    if (parent) parent->InvalidateLayout();
    RefreshActive();
}

void SceneNode::Destroy() {
    if (IsAlive() && !retiring) Stage::Current().QueueDestroy(*this);
}

void SceneNode::DestroyImmediate() {
    // A node without a parent, such as the stage's root, cannot be destroyed this way.
    if (!IsAlive() || retiring || !parent) return;
    if (parent) parent->InvalidateLayout();
    // Retired while still attached, so that the components' callbacks find the node in its place
    // in the tree.
    Retire();
    Stage::Current().Bury(Detach());
}

// Gives the top-level node, one below the parentless root: for root > menu > button, the button's
// answer is the menu.
SceneNode& SceneNode::Root() {
    SceneNode* node = this;
    while (node->parent && node->parent->parent) node = node->parent;
    return *node;
}

// A node counts as inside itself.
bool SceneNode::IsInside(const SceneNode& ancestor) const {
    for (const SceneNode* node = this; node; node = node->parent) {
        if (node == &ancestor) return true;
    }
    return false;
}

void SceneNode::SetParent(SceneNode* newParent, Keep keep) {
    SceneNode& home = newParent ? *newParent : Stage::Current().Root();
    // Moving a node below itself or its own descendant would cut a loop out of the tree. A move to
    // the present parent leaves the sibling order as it is.
    if (&home == parent || home.IsInside(*this)) return;
    // Taken before the move, since they all depend on the old parent.
    const Vec3 worldPosition = Position();
    const float worldAngle = WorldAngle();
    const Vec3 worldScale = WorldScale();
    home.Adopt(Detach());
    if (keep == Keep::World) {
        const Vec3 parentScale = home.WorldScale();
        // World scale 2 under a parent of scale 4 becomes 0.5. A parent scale of zero gives zero
        // instead of a division by it.
        scale = Vec3(parentScale.x ? worldScale.x / parentScale.x : 0, parentScale.y ? worldScale.y / parentScale.y : 0,
                     parentScale.z ? worldScale.z / parentScale.z : 0);
        euler.z = worldAngle - home.WorldAngle();
        turn = TurnOf(euler);
        // `Adopt` has marked the node already, but callbacks there may have had it placed again
        // since.
        MarkMoved();
        SetPosition(worldPosition);
    }
}

std::vector<SceneNode*> SceneNode::Children() const {
    std::vector<SceneNode*> snapshot;
    snapshot.reserve(children.size());
    for (const auto& child : children) snapshot.push_back(child.get());
    return snapshot;
}

int SceneNode::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

void SceneNode::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& siblings = parent->children;
    const int from = SiblingIndex();
    // The node is among its siblings, so the upper bound is at least 0. With four siblings, index
    // 9 becomes 3.
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    auto self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    // The index counts places after the removal: moving A in [A, B, C] to 2 gives [B, C, A].
    siblings.insert(siblings.begin() + to, std::move(self));
    parent->InvalidateLayout();
    Stage::NoteChange();
}

// Searches breadth first, so the nearest match wins, and inactive nodes are found too. Each part
// of "panel/icon" may lie at any depth below the one before; a "panel" without an "icon" does not
// end the search. This node itself is never matched.
SceneNode* SceneNode::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    std::deque<const SceneNode*> queue{this};
    while (!queue.empty()) {
        const SceneNode* node = queue.front();
        queue.pop_front();
        for (const auto& child : node->children) {
            if (child->retiring) continue;
            if (child->name == first) {
                if (slash == std::string_view::npos) return child.get();
                if (SceneNode* found = child->Find(path.substr(slash + 1))) return found;
            }
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

Component& SceneNode::Attach(std::unique_ptr<Component> component) {
    Component& attached = *component;
    // The node, class and lists are set before `SyncWithNode`, whose callbacks may already use
    // them.
    attached.node = this;
    // The lookup goes by the object's actual type, not by `Component`.
    attached.componentClass = ComponentClass::Find(typeid(attached));
    components.push_back(std::move(component));
    if (auto* step = dynamic_cast<DrawStep*>(&attached)) drawSteps.push_back(step);
    if (HandlesPointers(attached)) hitTarget = true;
    // On an inactive node the component waits until `SpreadActive` collects it.
    if (activeInHierarchy) attached.SyncWithNode();
    return attached;
}

void SceneNode::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    MarkMoved();
}

void SceneNode::SetPivot(Vec2 value) {
    pivot = value;
    MarkMoved();
}

void SceneNode::SetAnchoredPosition(Vec2 value) {
    if (anchoredPosition == value) return;
    anchoredPosition = value;
    MarkMoved();
}

void SceneNode::SetSizeDelta(Vec2 value) {
    if (sizeDelta == value) return;
    sizeDelta = value;
    MarkMoved();
    InvalidateLayout();
    if (parent) parent->InvalidateLayout();
}

void SceneNode::SetOffsets(Vec2 min, Vec2 max) {
    // The size goes first because the next line uses it. Offsets 10 and -30 with pivot 0.5 give
    // size -40 and position 10 - 20 = -10.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + sizeDelta * pivot);
}

Rect SceneNode::LocalRect() const {
    const Vec2 size = Size();
    // The origin is the pivot: size (100, 40) with pivot (0.5, 0) spans -50 to 50 across and 0 to
    // 40 up.
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void SceneNode::SetLocalPosition(Vec3 value) {
    // Depth takes no part in `Place`, so setting it marks nothing as moved.
    depth = value.z;
    SetAnchoredPosition(Vec2(value) - AnchorPoint());
}

Vec3 SceneNode::Position() const {
    // The depth is the node's own; the parents' depths are not added.
    return {ToWorld().origin, depth};
}

void SceneNode::SetPosition(Vec3 value) {
    depth = value.z;
    SetPosition(Vec2(value));
}

void SceneNode::SetPosition(Vec2 value) {
    // Brought into the parent's space first, as the anchored position is an offset from the anchor
    // point there.
    const Vec2 local = parent ? parent->WorldToLocal(value) : value;
    SetAnchoredPosition(local - AnchorPoint());
}

void SceneNode::SetLocalScale(Vec3 value) {
    if (scale == value) return;
    scale = value;
    MarkMoved();
}

void SceneNode::SetLocalEuler(Vec3 degrees) {
    if (euler == degrees) return;
    euler = degrees;
    turn = TurnOf(euler);
    MarkMoved();
}

Vec2 SceneNode::AnchorSpan() const {
    const Vec2 parentSize = parent ? parent->Size() : Vec2(0);
    return (anchorMax - anchorMin) * parentSize;
}

Vec2 SceneNode::AnchorPoint() const {
    if (!parent) return {0, 0};
    const Rect area = parent->LocalRect();
    const Vec2 min = area.Min() + anchorMin * area.Size();
    const Vec2 max = area.Min() + anchorMax * area.Size();
    // The pivot picks the point between the anchors. In a parent 200 wide with a central pivot,
    // anchors 0 and 1 lie at -100 and 100, and a pivot of 0.25 gives -50.
    return min + (max - min) * pivot;
}

void SceneNode::Place() const {
    placement.size = AnchorSpan() + sizeDelta;
    placement.localPosition = AnchorPoint() + anchoredPosition;
    Affine local = turn;
    local.xAxis *= scale.x;
    local.yAxis *= scale.y;
    local.origin = placement.localPosition;
    // The parent's transform is on the left, so the node's own scale, turn and offset apply first.
    placement.toWorld = parent ? parent->ToWorld() * local : local;
    moved = false;
}

void SceneNode::MarkMoved() {
    if (moved) return;  // Whatever lies below a node that has moved has moved too.
    moved = true;
    for (const auto& child : children) child->MarkMoved();
}

// Needs a parent. Ownership passes to the caller, and dropping the result would destroy the node.
std::unique_ptr<SceneNode> SceneNode::Detach() {
    auto& siblings = parent->children;
    const auto found =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    std::unique_ptr<SceneNode> self = std::move(*found);
    siblings.erase(found);
    parent->InvalidateLayout();
    parent = nullptr;
    Stage::NoteChange();
    return self;
}

void SceneNode::Adopt(std::unique_ptr<SceneNode> child) {
    SceneNode& adopted = *child;
    adopted.parent = this;
    children.push_back(std::move(child));
    Stage::NoteChange();
    // Cleared so that `MarkMoved` does not stop at this node but goes on to its children.
    adopted.moved = false;
    adopted.MarkMoved();
    InvalidateLayout();
    // Comes last, since the callbacks may look at the parent and the position.
    adopted.RefreshActive();
}

void SceneNode::RefreshActive() {
    // A parent that has no parent itself counts by its own flag alone.
    const bool parentActive = parent && (parent->parent ? parent->activeInHierarchy : parent->activeSelf);
    if (activeInHierarchy == (activeSelf && parentActive)) return;
    std::vector<Component*> affected;
    SpreadActive(affected);
    for (Component* component : affected) {
        // An earlier callback may have destroyed this component.
        if (component->IsAlive()) component->SyncWithNode();
    }
}

void SceneNode::SpreadActive(std::vector<Component*>& affected) {
    const bool parentActive = parent && (parent->parent ? parent->activeInHierarchy : parent->activeSelf);
    const bool now = activeSelf && parentActive && !retiring;
    // Below an unchanged node nothing changes either, so the walk ends here. A child switched off
    // by its own flag thus stays off when its parent comes on.
    if (now == activeInHierarchy) return;
    activeInHierarchy = now;
    for (const auto& component : components) affected.push_back(component.get());
    for (const auto& child : children) child->SpreadActive(affected);
}

void SceneNode::Retire() {
    if (retiring) return;
    // Set before any callback, so that a nested call returns at once.
    retiring = true;
    activeInHierarchy = false;
    // Snapshots, since the callbacks may add to or destroy what lies here.
    for (SceneNode* child : Children()) child->Retire();
    std::vector<Component*> own;
    for (const auto& component : components) own.push_back(component.get());
    for (Component* component : own) component->Retire();
    // Marked last, so a `Ref` to this node still works in its components' callbacks, while those
    // to its retired children already read as empty.
    MarkDead();
}
