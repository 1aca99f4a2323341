// Brings a service's callbacks onto the main thread, in the order they were made, for as long as their owner lives.
#pragma once

#include "engine/core/main_thread.h"

namespace ringlight {

/// Wraps a callback for a service. The wrapper may be called from any thread; the callback runs a few frames later.
template <class Callback>
auto onMainThread(const Object& owner, Callback callback) {
    return [alive = owner.lifetime(), callback = std::move(callback)](auto... arguments) {
        MainThread::post([alive, callback, arguments...] {
            if (!alive.expired()) callback(arguments...);
        });
    };
}

/// An empty callback stays empty.
template <class... Arguments>
std::function<void(Arguments...)> onMainThread(const Object& owner, std::function<void(Arguments...)> callback) {
    if (!callback) return nullptr;
    return onMainThread(owner, [callback = std::move(callback)](Arguments... arguments) { callback(arguments...); });
}

/// Puts work at the back of the main thread's queue.
inline void postFor(const Object& owner, Action work) {
    onMainThread(owner, std::move(work))();
}

}  // namespace ringlight
