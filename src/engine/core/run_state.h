// What a run of the game starts with. Another run in the same process, as the play-test driver and the tests make,
// must find the statics of every layer as the first run found them.
#pragma once

#include <functional>
#include <type_traits>

namespace ringlight::RunState {

/// Adds a step to `restart`.
void onRestart(std::function<void()> reset);

/// Remembers what the variables hold now, at start-up, and puts it back at every `restart`. A variable that cannot be
/// copied, such as an owning pointer, goes back to empty. For a namespace-scope constant of the owner's source file:
/// `const bool kRestarts = RunState::keep(Config::currLevel, Config::isActiveBanner);`.
template <class... Values>
bool keep(Values&... values) {
    const auto keepOne = [](auto& value) {
        using Value = std::remove_reference_t<decltype(value)>;
        if constexpr (std::is_copy_constructible_v<Value>) {
            onRestart([&value, start = value] { value = start; });
        } else {
            onRestart([&value] { value = Value{}; });
        }
    };
    (keepOne(values), ...);
    return true;
}

/// Puts back every kept variable, in the reverse order of keeping. The stage calls it when it shuts down.
void restart();

}  // namespace ringlight::RunState
