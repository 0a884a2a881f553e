#pragma once

#include <utility>

/// Links every `PerRun` value into one list.
class PerRunBase {
public:
    /// Called by the engine when it stops.
    static void ResetAll();

protected:
    PerRunBase();
    PerRunBase(const PerRunBase&) = delete;
    virtual ~PerRunBase() = default;

private:
    virtual void Reset() = 0;

    PerRunBase* next;
};

/// A static variable that lasts for one run of the game. The driver restarts the game within one process, so every
/// mutable static of the game is one of these: `inline static PerRun<bool> initializeGame{true};`.
template <class T>
class PerRun : PerRunBase {
public:
    PerRun() : make([](const PerRun&) { return T{}; }), value(make(*this)) {}
    explicit PerRun(T first) : initial(first), make([](const PerRun& self) { return self.initial; }), value(first) {}

    T& operator*() { return value; }
    T* operator->() { return &value; }

private:
    void Reset() override { value = make(*this); }

    T initial{};
    T (*make)(const PerRun&);
    T value;
};
