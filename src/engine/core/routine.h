// Routines: functions that wait across frames.
//
// g++ 12 frees temporaries in `co_await` expressions twice, so keep to the plain forms `co_await seconds(2)`,
// `co_await nextFrame()` and `co_await namedRoutine`, take parameters by value, and make no lambda a routine.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/core/object.h"

namespace ringlight {

class [[nodiscard]] Routine {
public:
    struct promise_type {
        double wakeTime = 0;
        std::uint64_t wakeFrame = 0;
        Routine* awaited = nullptr;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Runs on if its wait is over, and tells whether it has ended.
    bool step();

    /// Awaiting a routine runs it to its end as a part of this one.
    auto operator co_await() & {
        struct Awaiter {
            Routine* inner;
            bool await_ready() const { return inner->step(); }
            void await_suspend(Handle outer) const { outer.promise().awaited = inner; }
            void await_resume() const {}
        };
        return Awaiter{this};
    }

private:
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// A wait of some game time, and at least until the next frame.
class Wait {
public:
    explicit Wait(float seconds) : seconds_(seconds) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const {}

private:
    float seconds_;
};

inline Wait seconds(float gameSeconds) {
    return Wait{gameSeconds};
}
inline Wait nextFrame() {
    return Wait{0};
}

namespace Routines {
/// Steps every routine and makes the delayed calls that are due. The stage calls it once a frame.
void step();
}  // namespace Routines

}  // namespace ringlight
