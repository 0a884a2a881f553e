/*
 * Lets a method pause across frames as a coroutine and call others like it. However deep the
 * nesting, a `RoutineWait` is recorded on the outermost routine's promise, together with the
 * handle to resume. A nested routine starts when it is awaited and passes control back to its
 * caller when it ends.
 */
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

/// What a suspended routine waits for: `co_await NextFrame();`, `co_await WaitSeconds(3);`, `co_await EndOfFrame();`.
struct RoutineWait {
    enum class Phase { AfterUpdate, EndOfFrame };

    Phase phase = Phase::AfterUpdate;
    float seconds = 0;

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) const {
        // `wait` says when to go on and `innermost` where, since the routine that paused may be
        // nested inside the outermost one.
        handle.promise().outermost->wait = *this;
        handle.promise().outermost->innermost = handle;
    }
    void await_resume() const {}
};

inline RoutineWait NextFrame() {
    return {};
}
inline RoutineWait WaitSeconds(float seconds) {
    return {RoutineWait::Phase::AfterUpdate, seconds};
}
/// After this frame was drawn.
inline RoutineWait EndOfFrame() {
    return {RoutineWait::Phase::EndOfFrame, 0};
}

/// A method that waits across frames. Start it with `Component::StartRoutine`, or `co_await` it from another routine.
/// It takes its parameters by value, since it outlives the call.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct Finish : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> handle) noexcept {
                // Resumes the caller directly. The finished frame stays suspended, so its `error`
                // can still be read until the `Routine` destroys it.
                return handle.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        Finish final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        promise_type* outermost = this;
        std::coroutine_handle<> innermost;
        // For a routine that nobody awaits, finishing returns to whoever resumed it.
        std::coroutine_handle<> caller = std::noop_coroutine();
        RoutineWait wait;
        std::exception_ptr error;
    };

    // The source is emptied, so that only one `Routine` destroys the frame.
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle) handle.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> caller) {
        // Set before the routine first runs, so its own waits and the routines it awaits find the
        // right outermost promise.
        handle.promise().outermost = caller.promise().outermost;
        handle.promise().caller = caller;
        return handle;
    }
    void await_resume() const {
        // An exception from the nested routine surfaces at the caller's `co_await`.
        if (handle.promise().error) std::rethrow_exception(handle.promise().error);
    }

private:
    friend class RoutineRunner;

    explicit Routine(std::coroutine_handle<promise_type> coroutine) : handle(coroutine) {}

    std::coroutine_handle<promise_type> handle;
};
