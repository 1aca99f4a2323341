#include "playtest/makeover_moves.h"

#include <fmt/format.h>

namespace ringlight::playtest {
namespace {

constexpr float kLongestStepSeconds = 20;

/// The tool whose glow shows that it is wanted, if any.
Node* wantedTool() {
    const std::vector<Node*> hints = findVisible("hint");
    if (hints.empty()) return nullptr;
    Node* look = hints.front()->parent();
    return look ? look->parent() : nullptr;
}

}  // namespace

void playToolGame(Driver& game, std::string_view target) {
    while (Node* tool = wantedTool()) {
        const Ref<Node> held = *tool;
        game.press(centerOf(*tool));
        game.move(centerOf(game.node(target)));
        const bool moved = game.waitFor([&] { return wantedTool() != held.get(); }, kLongestStepSeconds);
        game.release();
        if (!moved) throw std::runtime_error(fmt::format("{} did nothing over {}", tool->name, target));
        game.wait(1);
    }
}

}  // namespace ringlight::playtest
