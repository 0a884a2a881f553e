/*
 * Binds handlers named in scene data to components and calls them, together with callbacks from
 * code, when an event is raised. Both kinds share one list: a listener with `handler` set came
 * from the scene, the others carry a callback. Read looks up class, method and target once and
 * stores the result, so Raise has no names to resolve. CopyFrom carries the scene's bindings over
 * to another event and sends their targets through the copier.
 */
#include "engine/scene/event.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "engine/faults.h"
#include "engine/scene/component_class.h"
#include "engine/scene/field_types.h"
#include "engine/scene/node_copier.h"

namespace {

/// A binding's constant: a number where it reads as one, else a text.
EventValue ParseConstant(std::string_view text) {
    // "true" gives the number 1 and "12" gives 12, both with their text kept. "12px" is not a
    // number to its end, so its number stays 0 and the text carries it.
    EventValue value;
    if (text == "true" || text == "false") {
        value.number = text == "true";
        value.text = text;
        return value;
    }
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc() && end == text.data() + text.size()) value.number = number;
    value.text = text;
    return value;
}

}  // namespace

void EventBase::Remove(std::string_view key) {
    // Scene bindings and listeners from Event::Add have an empty key, so removing the empty key
    // drops them all.
    std::erase_if(listeners, [key](const Listener& listener) { return listener.key == key; });
}

std::vector<std::string> EventBase::HandlerNames() const {
    std::vector<std::string> names;
    for (const Listener& listener : listeners) {
        if (!listener.handler) continue;
        // The target may be gone by now; the cast of null gives null, and the name falls back to
        // "?".
        const auto* target = dynamic_cast<const Component*>(listener.owner ? listener.owner->Get() : nullptr);
        const std::string className = target && target->Class() ? target->Class()->name : "?";
        names.push_back(className + "::" + listener.handler->name);
    }
    return names;
}

void EventBase::Read(const FieldSource& source) {
    // Reading replaces earlier scene bindings and leaves callbacks from code in place.
    std::erase_if(listeners, [](const Listener& listener) { return listener.handler != nullptr; });
    for (const Data* item : source.data.Items()) {
        std::string text = item->Text();
        std::optional<EventValue> constant;
        SceneNode* where = &source.node;
        // The text is taken apart from the back: "Door::Open(2)@hall" first loses "@hall", then
        // "(2)", and leaves "Door::Open". The first "@" splits, so a constant cannot contain one.
        if (const auto at = text.find('@'); at != std::string::npos) {
            // The copy keeps file and line, so that a failed Resolve still points at this item.
            Data target = *item;
            target.scalar = text.substr(at + 1);
            where = &source.With(target).Resolve();
            text.resize(at);
        }
        if (const auto open = text.find('('); open != std::string::npos) {
            if (text.back() != ')') item->Fail("a handler's constant ends with \")\"");
            // For "Door::Open(2)" the bracket is at 10 and the size is 13, which gives one
            // character from 11 on.
            constant = ParseConstant(std::string_view(text).substr(open + 1, text.size() - open - 2));
            text.resize(open);
        }
        const auto colons = text.find("::");
        if (colons == std::string::npos) item->Fail("a handler is named \"Class::Method\"");
        const std::string className = text.substr(0, colons);
        const std::string method = text.substr(colons + 2);
        const ComponentClass* type = ComponentClass::Find(className);
        if (!type) item->Fail("no class \"" + className + "\" is known");
        const auto handler = std::find_if(type->handlers.begin(), type->handlers.end(),
                                          [&](const HandlerInfo& h) { return h.name == method; });
        if (handler == type->handlers.end()) item->Fail(fmt::format("{} has no handler \"{}\"", className, method));
        Component* target = nullptr;
        // Climbs from the node itself, so the nearest component wins. The class must match
        // exactly; a component of a derived class is passed over.
        for (SceneNode* node = where; node && !target; node = node->Parent()) {
            for (const auto& component : node->Components()) {
                if (component->Class() == type) {
                    target = component.get();
                    break;
                }
            }
        }
        if (!target) item->Fail("no " + className + " is on \"" + where->Name() + "\" or above it");
        Listener listener;
        listener.owner = Ref<Object>(target);
        // Points into the registered description, so its handler list must stay as it is while
        // bindings exist.
        listener.handler = &*handler;
        listener.constant = constant;
        listeners.push_back(std::move(listener));
    }
}

void EventBase::CopyFrom(const EventBase& other, const NodeCopier& copier) {
    listeners.clear();
    for (const Listener& listener : other.listeners) {
        if (!listener.handler) continue;  // Callbacks that code added belong to the original.
        Listener copy = listener;
        copy.owner = Ref<Object>(FollowCopy(copier, listener.owner->Get()));
        listeners.push_back(std::move(copy));
    }
}

void EventBase::Listen(std::string key, std::optional<Ref<Object>> owner, Callback callback) {
    Listener listener;
    listener.key = std::move(key);
    listener.owner = std::move(owner);
    listener.callback = std::move(callback);
    listeners.push_back(std::move(listener));
}

void EventBase::Raise(const EventValue& value) const {
    // A snapshot, since a listener may change the list.
    const std::vector<Listener> snapshot = listeners;
    for (const Listener& listener : snapshot) {
        // Checked at each listener's turn, so one whose owner an earlier listener destroyed is
        // skipped. A listener set up without an owner is not subject to this.
        if (listener.owner && !listener.owner->Get()) continue;
        Faults::Guard([&] {
            if (listener.handler) {
                EventValue argument = listener.constant ? *listener.constant : value;
                // A constant replaces number and text, but the handler still learns who raised the
                // event.
                argument.sender = value.sender;
                // The cast holds because Read binds handlers to components alone.
                listener.handler->call(static_cast<Component&>(*listener.owner->Get()), argument);
            } else {
                listener.callback(value);
            }
        });
    }
}
