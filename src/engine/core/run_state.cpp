#include "engine/core/run_state.h"

#include <ranges>
#include <vector>

namespace ringlight::RunState {
namespace {

/// A function-local static, so that keeping works from any file's start-up, whatever the order of the files.
std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> all;
    return all;
}

}  // namespace

void onRestart(std::function<void()> reset) {
    resets().push_back(std::move(reset));
}

void restart() {
    for (const auto& reset : std::views::reverse(resets())) reset();
}

}  // namespace ringlight::RunState
