#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/geometry.h"
#include "engine/scene/component_class.h"
#include "engine/scene/scene_node.h"

// The types that a scene-set field may have, and how each is read and copied. A further type needs a `ReadField`
// beside it; an enum needs `std::vector<std::string_view> EnumNames(Enum)`, its names in the order of their values;
// a plain record needs a `Describe`, like a component.

/// `NodeCopier::Follow` for code that needs nothing else of the copier.
Object* FollowCopy(const NodeCopier& copier, Object* original);

void ReadField(const FieldSource& source, bool& field);
void ReadField(const FieldSource& source, int& field);
void ReadField(const FieldSource& source, float& field);
void ReadField(const FieldSource& source, std::string& field);
/// `[x, y]`, or one number for both.
void ReadField(const FieldSource& source, Vec2& field);
void ReadField(const FieldSource& source, Vec3& field);
/// Four numbers, or a colour: a name from the palette or "#RRGGBB[AA]", then any of "NN%" for its opacity,
/// "dark NN" and "light NN" for a mix with so many per cent of the palette's shadow or of white.
void ReadField(const FieldSource& source, Vec4& field);
Vec4 ReadVec4(const Data& data);

namespace FieldTypes {

template <class T>
inline constexpr bool IS_REF = false;
template <class T>
inline constexpr bool IS_REF<Ref<T>> = true;
template <class T>
inline constexpr bool IS_LIST = false;
template <class T>
inline constexpr bool IS_LIST<std::vector<T>> = true;
template <class T>
inline constexpr bool IS_REF_LIST = false;
template <class T>
inline constexpr bool IS_REF_LIST<std::vector<Ref<T>>> = true;

template <class T>
concept Described = requires(Schema<T>& schema) {
    T::Describe(schema);
};

template <class T>
ComponentClass Description() {
    ComponentClass description;
    if constexpr (Described<T>) {
        Schema<T> schema(description);
        T::Describe(schema);
    }
    return description;
}

template <class T>
const ComponentClass& RecordClass() {
    static const ComponentClass description = Description<T>();
    return description;
}

template <class T>
void Read(const FieldSource& source, T& field) {
    if constexpr (IS_LIST<T>) {
        field.clear();
        for (const Data* item : source.data.Items()) Read(source.With(*item), field.emplace_back());
    } else if constexpr (std::is_same_v<T, Ref<SceneNode>>) {
        field = source.Resolve();
    } else if constexpr (IS_REF<T>) {
        field = source.Resolve().Get<std::remove_pointer_t<decltype(field.Get())>>();
        if (!field) source.data.Fail("the node \"" + source.data.Text() + "\" lacks the component needed here");
    } else if constexpr (std::is_base_of_v<EventBase, T>) {
        field.Read(source);
    } else if constexpr (std::is_enum_v<T>) {
        field = static_cast<T>(source.data.Choice(EnumNames(field)));
    } else if constexpr (Described<T>) {
        RecordClass<T>().ReadFields(source, &field);
    } else {
        ReadField(source, field);
    }
}

template <class T>
void Copy(const T& from, T& to, const NodeCopier& copier) {
    if constexpr (IS_LIST<T>) {
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) Copy(from[i], to[i], copier);
    } else if constexpr (IS_REF<T>) {
        to = static_cast<decltype(from.Get())>(FollowCopy(copier, from.Get()));
    } else if constexpr (std::is_base_of_v<EventBase, T>) {
        to.CopyFrom(from, copier);
    } else if constexpr (Described<T>) {
        RecordClass<T>().CopyFields(&from, &to, copier);
    } else {
        to = from;
    }
}

inline SceneNode* NodeOf(SceneNode* node) {
    return node;
}
inline SceneNode* NodeOf(Component* component) {
    return component ? &component->Node() : nullptr;
}

template <class T>
constexpr FieldType Erase() {
    FieldType type{};
    type.read = [](const FieldSource& source, void* field) { Read(source, *static_cast<T*>(field)); };
    type.copy = [](const void* from, void* to, const NodeCopier& copier) {
        Copy(*static_cast<const T*>(from), *static_cast<T*>(to), copier);
    };
    type.isList = IS_LIST<T>;
    if constexpr (IS_REF<T>) {
        type.targets = [](const void* field) { return std::vector{NodeOf(static_cast<const T*>(field)->Get())}; };
    } else if constexpr (IS_REF_LIST<T>) {
        type.targets = [](const void* field) {
            std::vector<SceneNode*> nodes;
            for (const auto& ref : *static_cast<const T*>(field)) nodes.push_back(NodeOf(ref.Get()));
            return nodes;
        };
    } else if constexpr (std::is_base_of_v<EventBase, T>) {
        type.event = [](const void* field) -> const EventBase* { return static_cast<const T*>(field); };
    }
    return type;
}

template <class T>
inline constexpr FieldType OF = Erase<T>();

}  // namespace FieldTypes
