#include "playtest/makeover_moves.h"

#include <fmt/format.h>

#include "minigames/dress_up/room_dress_up.h"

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

void playDressUp(Driver& game, std::array<bool, 6> rightPicks) {
    const Ref<RoomDressUp> room = game.node("RoomDressUp").get<RoomDressUp>();
    for (int turn = 0; turn < RoomDressUp::kTurns; ++turn) {
        game.until("btnLeft");
        game.until("btnRight");
        // The requested item is the one whose picture bears the theme's number; the room knows which side that is.
        const bool requestedLeft = room->leftSelection[turn];
        game.click(rightPicks[turn] == requestedLeft ? "btnLeft" : "btnRight");
        if (!game.waitFor([&] { return room->currentTurnIndex > turn; })) {
            throw std::runtime_error(fmt::format("turn {} was not taken", turn));
        }
    }
    game.until("SceneDressUpComplete/btnClaim");
}

}  // namespace ringlight::playtest
