/*
 * Turns YAML descriptions into nodes. `Expand` lays a node's template, its styles and its own keys
 * over one another, and `Builder` then makes the node, its components and its children under the
 * stage's holding node. Component fields are queued meanwhile and read once the whole list is
 * built. Only then does `Build` move the top-level nodes to their real parent. Scenes and
 * templates both take this path.
 */
#include "engine/scene/scene_loader.h"

#include <map>

#include "engine/faults.h"
#include "engine/scene/component_class.h"
#include "engine/scene/field_types.h"
#include "engine/scene/stage.h"
#include "engine/widgets/canvas.h"

namespace {

constexpr int MAX_STYLE_DEPTH = 16;  // Deeper than any sensible style, shallower than a cycle.

// A key that is not listed here is taken for a component class. `Merge` also relies on the list:
// apart from `children`, a node key is replaced whole, never merged field by field.
const std::vector<std::string_view> NODE_KEYS = {"name",     "style",      "template", "anchor",   "pivot",
                                                 "position", "size",       "margins",  "rotation", "scale",
                                                 "active",   "hit-margin", "children"};

bool IsNodeKey(std::string_view key) {
    return std::find(NODE_KEYS.begin(), NODE_KEYS.end(), key) != NODE_KEYS.end();
}

// Declared ahead because `Merge` and `MergeChildren` call each other.
Data Merge(const Data& base, const Data& over);

/// A child of `over` that has the name of one of `base` is laid over it; the others follow the base's.
Data MergeChildren(const Data& base, const Data& over) {
    // Base [a, b] under [b, c] gives [a, merged b, c]. A child without a name matches nothing and
    // is appended.
    Data children = base;
    for (const Data& child : over.values) {
        const Data* name = child.Find("name");
        auto same = std::find_if(children.values.begin(), children.values.end(), [&](const Data& existing) {
            const Data* existingName = existing.Find("name");
            return name && existingName && existingName->scalar == name->scalar;
        });
        if (same != children.values.end()) {
            *same = Merge(*same, child);
        } else {
            children.values.push_back(child);
        }
    }
    return children;
}

/// `over` on top of `base`.
Data Merge(const Data& base, const Data& over) {
    // The first layer has nothing below it and is taken as it stands.
    if (base.IsNull()) return over;
    Data merged = base;
    merged.file = over.file;
    merged.line = over.line;
    for (std::size_t i = 0; i < over.keys.size(); ++i) {
        const std::string& key = over.keys[i];
        const Data& value = over.values[i];
        // Looked up in `base`, not in `merged`, which `Set` changes while this pointer is still in
        // use.
        const Data* old = base.Find(key);
        if (key == "children" && old && old->IsList() && value.IsList()) {
            merged.Set(key, MergeChildren(*old, value));
        } else if (!IsNodeKey(key) && old && old->IsMap() && value.IsMap()) {
            // Component fields merge one level deep: {a: 1, b: 2} under {b: 3} gives {a: 1, b: 3}.
            // A map inside a field is replaced whole.
            Data fields = *old;
            for (std::size_t j = 0; j < value.keys.size(); ++j) fields.Set(value.keys[j], value.values[j]);
            merged.Set(key, std::move(fields));
        } else {
            merged.Set(key, value);
        }
    }
    return merged;
}

/// The description with its template and styles worked in.
Data Expand(const Data& description, int depth = 0) {
    if (!description.IsMap()) description.Fail("a node is a map");
    // The node itself has depth 0, so 16 levels of nesting pass and the 17th fails. Without this
    // limit a circle would recurse without end.
    if (depth > MAX_STYLE_DEPTH) description.Fail("styles or templates refer to each other in a circle");
    Data result;
    if (const Data* name = description.Find("template")) {
        // Expanded in turn, so a template may name a template or styles of its own.
        result = Expand(Data::Load("scenes/templates/" + name->Text() + ".yaml"), depth + 1);
    }
    if (const Data* styles = description.Find("style")) {
        const Data& all = Data::Load("scenes/styles.yaml").At("styles");
        for (const Data* style : styles->Items()) {
            const Data* found = all.Find(style->Text());
            if (!found) style->Fail("no style \"" + style->Text() + "\" is in scenes/styles.yaml");
            // Styles come after the template and in their listed order, so a later one overrides
            // an earlier one.
            result = Merge(result, Expand(*found, depth + 1));
        }
    }
    Data own = description;
    // Runs from the back, so that an erased entry does not shift those still to be visited. The
    // test comes before the decrement, which keeps the unsigned index from wrapping in the body.
    for (std::size_t i = own.keys.size(); i-- > 0;) {
        if (own.keys[i] == "template" || own.keys[i] == "style") {
            own.keys.erase(own.keys.begin() + static_cast<long>(i));
            own.values.erase(own.values.begin() + static_cast<long>(i));
        }
    }
    return Merge(result, own);
}

// Fractions of the parent's area, with (0, 0) at the bottom left and (1, 1) at the top right.
// Where `min` and `max` agree on an axis the node hangs from a point; where they differ it
// stretches along it.
struct Anchor {
    Vec2 min;
    Vec2 max;
};

// Takes a name from the table, or a list in the order min x, min y, max x, max y.
Anchor ReadAnchor(const Data& data) {
    static const std::map<std::string, Anchor, std::less<>> NAMED = {
        {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
        {"top-left", {{0, 1}, {0, 1}}},
        {"top", {{0.5f, 1}, {0.5f, 1}}},
        {"top-right", {{1, 1}, {1, 1}}},
        {"left", {{0, 0.5f}, {0, 0.5f}}},
        {"right", {{1, 0.5f}, {1, 0.5f}}},
        {"bottom-left", {{0, 0}, {0, 0}}},
        {"bottom", {{0.5f, 0}, {0.5f, 0}}},
        {"bottom-right", {{1, 0}, {1, 0}}},
        {"stretch", {{0, 0}, {1, 1}}},
        {"stretch-top", {{0, 1}, {1, 1}}},
        {"stretch-bottom", {{0, 0}, {1, 0}}},
        {"stretch-left", {{0, 0}, {0, 1}}},
        {"stretch-right", {{1, 0}, {1, 1}}},
        {"stretch-middle", {{0, 0.5f}, {1, 0.5f}}},
        {"stretch-center", {{0.5f, 0}, {0.5f, 1}}},
    };
    if (data.IsList()) {
        const Vec4 corners = ReadVec4(data);
        return {{corners.x, corners.y}, {corners.z, corners.w}};
    }
    const auto found = NAMED.find(data.Text());
    if (found == NAMED.end()) data.Fail("\"" + data.Text() + "\" is no anchor");
    return found->second;
}

// A single number serves for both axes: 40 reads as (40, 40).
Vec2 ReadPair(const Data& data) {
    const auto items = data.Items();
    if (items.size() == 1) return Vec2(items[0]->Number());
    if (items.size() != 2) data.Fail("two numbers are needed here");
    return {items[0]->Number(), items[1]->Number()};
}

// A component that is attached but whose fields are not yet read. It keeps its own copy of them,
// since the expanded description ends with `BuildNode`.
struct Pending {
    Component* component;
    const ComponentClass* type;
    Data fields;
};

// Holds the fields of one `Build` call: run `BuildNode` for every item first, then `ReadFields`
// once.
class Builder {
public:
    SceneNode& BuildNode(const Data& raw, SceneNode& parent) {
        const Data description = Expand(raw);
        const Data* name = description.Find("name");
        SceneNode& node = SceneNode::Create(name ? name->Text() : "node", &parent);
        Place(node, description);
        for (std::size_t i = 0; i < description.keys.size(); ++i) {
            const std::string& key = description.keys[i];
            if (IsNodeKey(key)) continue;
            // Components are attached in the order of their keys. An unknown class, or one that
            // cannot be created by name, fails here.
            const ComponentClass* type = ComponentClass::Find(key);
            if (!type || !type->create) description.values[i].Fail("no component class \"" + key + "\" is known");
            Component& component = node.Attach(type->create());
            pending.push_back({&component, type, description.values[i]});
        }
        if (const Data* children = description.Find("children")) {
            if (!children->IsList()) children->Fail("children are a list");
            // `Expand` leaves the children's own templates and styles alone; they are worked in
            // here, after children of the same name have been merged.
            for (const Data& child : children->values) BuildNode(child, node);
        }
        return node;
    }

    /// Once every node stands, so that references may point anywhere.
    void ReadFields() {
        for (Pending& entry : pending) {
            entry.type->ReadFields({entry.fields, entry.component->Node()}, static_cast<void*>(entry.component));
        }
    }

private:
    static void Place(SceneNode& node, const Data& description) {
        if (const Data* active = description.Find("active")) node.SetActive(active->Flag());
        Anchor anchor{{0.5f, 0.5f}, {0.5f, 0.5f}};
        if (const Data* data = description.Find("anchor")) anchor = ReadAnchor(*data);
        node.SetAnchors(anchor.min, anchor.max);
        // A corner anchor pins the node's own corner there; a stretched axis centres it.
        Vec2 pivot{anchor.min.x == anchor.max.x ? anchor.min.x : 0.5f,
                   anchor.min.y == anchor.max.y ? anchor.min.y : 0.5f};
        if (const Data* data = description.Find("pivot")) pivot = ReadPair(*data);
        node.SetPivot(pivot);
        Vec2 size{0, 0};
        if (const Data* data = description.Find("size")) size = ReadPair(*data);
        Vec2 position{0, 0};
        if (const Data* data = description.Find("position")) position = ReadPair(*data);
        if (const Data* data = description.Find("margins")) {
            // Left, bottom, right, top: how far a stretched node stays inside its anchors.
            const auto items = data->Items();
            // One number gives the same margin on all four sides.
            const Vec4 margins = items.size() == 1 ? Vec4(items[0]->Number()) : ReadVec4(*data);
            const Vec2 low{margins.x, margins.y};
            const Vec2 high{margins.z, margins.w};
            for (int axis = 0; axis < 2; ++axis) {
                // Without a stretch the margins do not apply, and `size` and `position` stand.
                if (anchor.min[axis] == anchor.max[axis]) continue;
                // Anchors 0 and 1, margins 10 and 30 and pivot 0.5 give size -40 and position 10 -
                // 20 = -10. In a parent 200 wide the node is 160 wide with its pivot at 90, so it
                // runs from 10 to 170. A given `size` is replaced on this axis, while a given
                // `position` is added.
                size[axis] = -(low[axis] + high[axis]);
                position[axis] += low[axis] + size[axis] * pivot[axis];
            }
        }
        node.SetSizeDelta(size);
        node.SetAnchoredPosition(position);
        if (const Data* data = description.Find("rotation")) {
            const auto items = data->Items();
            // A single number turns the node about the z axis only.
            node.SetLocalEuler(items.size() == 3 ? Vec3(items[0]->Number(), items[1]->Number(), items[2]->Number())
                                                 : Vec3(0, 0, data->Number()));
        }
        if (const Data* data = description.Find("scale")) node.SetLocalScale(Vec3(ReadPair(*data), 1));
        if (const Data* data = description.Find("hit-margin")) node.SetHitMargin(data->Number());
    }

    std::vector<Pending> pending;
};

}  // namespace

void SceneLoader::BuildScene(const std::string& name) {
    const Data& scene = Data::Load("scenes/" + name + ".yaml");
    if (!scene.IsList()) scene.Fail("a scene is a list of nodes");
    Build(scene, nullptr);
}

SceneNode& SceneLoader::BuildTemplate(std::string_view name, SceneNode* parent) {
    // Wrapped as a list of one, so that a template takes the same path as a scene and `front` has
    // a node to return.
    Data list;
    list.kind = Data::Kind::List;
    list.values.push_back(Data::Load("scenes/templates/" + std::string(name) + ".yaml"));
    return *Build(list, parent).front();
}

std::vector<SceneNode*> SceneLoader::Build(const Data& list, SceneNode* parent) {
    Stage& stage = Stage::Current();
    Builder builder;
    std::vector<SceneNode*> built;
    // Built under the holding node, so that no component wakes before its fields are read.
    for (const Data* item : list.Items()) built.push_back(&builder.BuildNode(*item, stage.Holding()));
    builder.ReadFields();
    for (SceneNode* node : built) {
        if (!parent) {
            if (auto* canvas = node->Get<Canvas>()) canvas->FitToScreen();
        }
        // Here the nodes may wake, one after another in list order. An earlier one can already
        // refer to a later one, whose fields are read though it may not be awake yet.
        node->SetParent(parent, Keep::Local);
    }
    return built;
}
