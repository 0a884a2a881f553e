#pragma once

#include <string>
#include <type_traits>

#include "engine/scene/field_types.h"

/// Takes a class's one declaration of its scene-set fields and handlers, which serves loading, copying and the driver.
template <class T>
class Schema {
public:
    explicit Schema(ComponentClass& target) : description(target) {}

    /// A field that scenes may set. A `Ref` must be set.
    template <class Value, class Owner>
    void Field(const char* name, Value Owner::*member) {
        Add(name, member, FieldTypes::IS_REF<Value>);
    }

    /// A `Ref` that a scene may leave empty.
    template <class Target, class Owner>
    void Optional(const char* name, Ref<Target> Owner::*member) {
        Add(name, member, false);
    }

    template <class Result, class Owner>
    void Handler(const char* name, Result (Owner::*method)()) {
        AddHandler(name, [method](Component& target, const EventValue&) { (static_cast<T&>(target).*method)(); });
    }

    /// The parameter is the binding's constant, else the event's value; a component or node is the event's sender.
    template <class Result, class Owner, class Parameter>
    void Handler(const char* name, Result (Owner::*method)(Parameter)) {
        AddHandler(name, [method](Component& target, const EventValue& value) {
            (static_cast<T&>(target).*method)(Argument<std::remove_cvref_t<Parameter>>(value));
        });
    }

    /// An int or a bool that the driver reports; `getter` is a member, a method or a function of the component.
    template <class Getter>
    void State(const char* name, Getter getter) {
        description.states.push_back({name, [getter](const Component& component) -> std::variant<int, bool> {
                                          return std::invoke(getter, static_cast<const T&>(component));
                                      }});
    }

    /// Takes over the fields and handlers of a base class.
    template <class Base>
    void Inherit() {
        Schema<Base> base(description);
        Base::Describe(base);
    }

private:
    using Erased = std::conditional_t<std::is_base_of_v<Component, T>, Component, T>;

    template <class Value, class Owner>
    void Add(const char* name, Value Owner::*member, bool required) {
        auto locate = [member](void* owner) -> void* {
            return &(static_cast<T*>(static_cast<Erased*>(owner))->*member);
        };
        description.fields.push_back({name, &FieldTypes::OF<Value>, locate, required});
    }

    void AddHandler(const char* name, std::function<void(Component&, const EventValue&)> call) {
        description.handlers.push_back({name, std::move(call)});
    }

    template <class Parameter>
    static decltype(auto) Argument(const EventValue& value) {
        if constexpr (std::is_same_v<Parameter, std::string>) {
            return (value.text);
        } else if constexpr (std::is_same_v<Parameter, SceneNode>) {
            return value.sender->Node();
        } else if constexpr (std::is_base_of_v<Component, Parameter>) {
            return *Ref<Parameter>(value.sender->Node().Get<Parameter>());
        } else if constexpr (std::is_enum_v<Parameter>) {
            return static_cast<Parameter>(static_cast<int>(value.number));
        } else {
            return static_cast<Parameter>(value.number);
        }
    }

    ComponentClass& description;
};

/// Lets scenes name the class.
template <class T>
void RegisterComponent(const char* name) {
    ComponentClass description = FieldTypes::Description<T>();
    description.name = name;
    description.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    ComponentClass::Register(typeid(T), std::move(description));
}
