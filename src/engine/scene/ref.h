#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>

/// Something that a `Ref` can point at: a node or a component.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { *alive = false; }

    /// False once destroyed; the memory lasts to the end of that frame.
    bool IsAlive() const { return *alive; }

protected:
    void MarkDead() { *alive = false; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A weak handle: it reads as empty once its target is destroyed, and throws when it is followed then.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : target(object), alive(object ? object->Object::alive : nullptr) {}
    Ref(T& object) : Ref(&object) {}

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    T* Get() const { return alive && *alive ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!*this) ThrowEmptyRef(typeid(T*));
        return target;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target = nullptr;
    std::shared_ptr<bool> alive;
};

/// Ties a callback to its owner: once the owner is gone, a call does nothing and returns the result type's default.
/// `callback` is a lambda, which may then capture `this`, or a method of the owner.
template <class Owner, class Callback>
auto Bind(Owner* owner, Callback callback) {
    return [owner = Ref<Owner>(owner), callback = std::move(callback)]<class... Args>(Args&&... args) mutable {
        if constexpr (std::is_member_function_pointer_v<Callback>) {
            using Result = std::invoke_result_t<Callback, Owner&, Args...>;
            return owner ? std::invoke(callback, *owner, std::forward<Args>(args)...) : Result();
        } else {
            using Result = std::invoke_result_t<Callback&, Args...>;
            return owner ? callback(std::forward<Args>(args)...) : Result();
        }
    };
}
