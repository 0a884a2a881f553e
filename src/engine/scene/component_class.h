#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/scene/data.h"
#include "engine/scene/event.h"

/// A value in a scene file, with the node whose component it belongs to.
struct FieldSource {
    const Data& data;
    SceneNode& node;

    FieldSource With(const Data& other) const { return {other, node}; }

    /// The node that the value names: the nearest of that name below this node, else below its nearest ancestor that
    /// has one. "a/b" goes on below "a", "/a" starts at the top, "." is this node and ".." its parent.
    SceneNode& Resolve() const;
};

/// What the engine can do with a field without knowing its type.
struct FieldType {
    void (*read)(const FieldSource& source, void* field);
    void (*copy)(const void* from, void* to, const NodeCopier& copier);
    /// The nodes that it refers to, null for an empty reference; absent when it is no reference.
    std::vector<SceneNode*> (*targets)(const void* field);
    /// Absent when it is no event.
    const EventBase* (*event)(const void* field);
    bool isList;
};

struct FieldInfo {
    std::string name;
    const FieldType* type;
    std::function<void*(void* owner)> locate;
    bool required;
};

struct HandlerInfo {
    std::string name;
    std::function<void(Component& target, const EventValue& value)> call;
};

/// A value that the driver reports.
struct StateInfo {
    std::string name;
    std::function<std::variant<int, bool>(const Component&)> read;
};

/// What a class declared in its `Describe`.
struct ComponentClass {
    std::string name;
    std::unique_ptr<Component> (*create)() = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<HandlerInfo> handlers;
    std::vector<StateInfo> states;

    /// Sets the fields that the map names; an unknown one, or a required one left out, is an error.
    void ReadFields(const FieldSource& source, void* owner) const;
    void CopyFields(const void* from, void* to, const NodeCopier& copier) const;

    static void Register(const std::type_info& type, ComponentClass description);
    static const ComponentClass* Find(std::string_view className);
    static const ComponentClass* Find(const std::type_info& type);
};
