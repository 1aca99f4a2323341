#include "playtest/merge_moves.h"

#include <fmt/format.h>

#include "game/state/game_data.h"
#include "minigames/merge/merge_makeup_game.h"

namespace ringlight::playtest {
namespace {

/// A dragged item is held this far above the pointer, in screen pixels.
constexpr float kHeldAbove = 70;
/// Long enough for any flight or merge pause.
constexpr float kSettleSeconds = 0.6f;
/// She buys only while a purchase leaves this many times its price in the purse, for the story and the room.
constexpr std::int64_t kPricesKeptBack = 2;
/// The categories' tabs, in order.
constexpr int kCategories = 6;

MergeMakeupGame* board() {
    const std::vector<Node*> found = findVisible("MergeMakeupGame");
    return found.empty() ? nullptr : found.front()->get<MergeMakeupGame>();
}

std::vector<MergeMakeupCell*> cellsOf(const MergeMakeupGame& game) {
    std::vector<MergeMakeupCell*> cells;
    for (const auto& child : game.node().find("board")->children()) {
        auto* cell = child->get<MergeMakeupCell>();
        if (cell && child->isActive() && cell->idx >= 0) cells.push_back(cell);
    }
    return cells;
}

std::optional<std::pair<MergeMakeupCell*, MergeMakeupCell*>> mergeablePair(const std::vector<MergeMakeupCell*>& cells) {
    for (MergeMakeupCell* a : cells) {
        if (!a->hasItem()) continue;
        for (MergeMakeupCell* b : cells) {
            if (a != b && b->canMergeWith(*a)) return std::pair{a, b};
        }
    }
    return std::nullopt;
}

bool hasFreeCell(const std::vector<MergeMakeupCell*>& cells) {
    return std::ranges::any_of(cells, [](const MergeMakeupCell* cell) { return !cell->hasItem(); });
}

bool canAfford(MergeMakeupGame& game, std::int64_t timesThePrice) {
    const std::int64_t money = GameData::instance->currency.get(Currency::Type::Money);
    return money >= timesThePrice * game.calcItemPrice();
}

/// The tab she turns to when a board has nothing more for her; she goes round all six before she leaves.
int& tabsTried() {
    static int tried = 0;
    return tried;
}

}  // namespace

void playMergeBoard(Driver& game) {
    MergeMakeupGame* merging = board();
    if (!merging) {
        game.wait(kSettleSeconds);
        return;
    }
    const std::vector<MergeMakeupCell*> cells = cellsOf(*merging);
    if (const auto pair = mergeablePair(cells)) {
        game.drag(centerOf(pair->first->node()), centerOf(pair->second->node()) + Vec2{0, kHeldAbove});
        game.wait(kSettleSeconds);
        tabsTried() = 0;
        return;
    }
    if (hasFreeCell(cells) && canAfford(*merging, kPricesKeptBack + 1) && press(game, "poolStore")) {
        game.wait(kSettleSeconds);
        return;
    }
    const int current = static_cast<int>(merging->currentSelectCategoryType) - static_cast<int>(EquipItemType::Top);
    if (tabsTried() < kCategories && press(game, fmt::format("poolCategory[{}]", (current + 1) % kCategories + 1))) {
        ++tabsTried();
        game.wait(kSettleSeconds);
        return;
    }
    tabsTried() = 0;
    if (!press(game, "btnStartLivestream")) game.wait(kSettleSeconds);
}

}  // namespace ringlight::playtest
