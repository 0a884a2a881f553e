#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

class NodeCopier;
struct Data;
struct FieldSource;
struct HandlerInfo;

/// What a handler may take as its one parameter: a number or flag, a text, or the component that raised the event.
struct EventValue {
    double number = 0;
    std::string text;
    Component* sender = nullptr;
};

/// The listeners of an `Event`: handlers bound in the scene, and callbacks added by code.
class EventBase {
public:
    /// Removes the listener added under that key.
    void Remove(std::string_view key);
    void Clear() { listeners.clear(); }

    /// "Class::Handler" for each handler that the scene bound.
    std::vector<std::string> HandlerNames() const;
    /// Whether anything, the scene or code, listens.
    bool HasListeners() const { return !listeners.empty(); }

    /// Binds "Class::Handler", "Class::Handler(constant)" or "Class::Handler@node", or a list of them.
    void Read(const FieldSource& source);
    void CopyFrom(const EventBase& other, const NodeCopier& copier);

protected:
    using Callback = std::function<void(const EventValue&)>;

    void Listen(std::string key, std::optional<Ref<Object>> owner, Callback callback);
    void Raise(const EventValue& value) const;

private:
    struct Listener {
        std::string key;
        std::optional<Ref<Object>> owner;
        Callback callback;
        const HandlerInfo* handler = nullptr;
        std::optional<EventValue> constant;
    };

    std::vector<Listener> listeners;
};

/// Something that happens to a component, with no value (`Event<>`) or with a flag or a number.
template <class... Value>
class Event : public EventBase {
public:
    /// The callback is dropped with its owner.
    void Add(Object* owner, std::function<void(Value...)> callback) { Listen({}, owner, Wrap(std::move(callback))); }

    /// Adds a function that needs no owner, in place of the one added under the same key before.
    void Set(const std::string& key, void (*function)(Value...)) {
        Remove(key);
        Listen(key, std::nullopt, Wrap(function));
    }

    void Invoke(Component& sender, Value... value) const { Raise({(0.0 + ... + value), {}, &sender}); }

private:
    static Callback Wrap(std::function<void(Value...)> callback) {
        return [callback = std::move(callback)]([[maybe_unused]] const EventValue& value) {
            callback(static_cast<Value>(value.number)...);
        };
    }
};
