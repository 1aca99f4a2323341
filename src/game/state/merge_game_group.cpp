/*
 * Keeps one board for each merge category and a queue of won items, and derives from the boards
 * how far a set is unlocked. A set opens when every board's best level has reached it, so boardsAt
 * serves both the check and the progress text.
 */
#include "game/state/merge_game_group.h"

#include <fmt/format.h>

#include <limits>

#include "game/tables/json_data.h"

namespace ringlight {

void MergeGameGroup::GameBoard::load() {
    FunData::load();
    maxItemLevel.keepWithin(0, MAX_ITEM_LEVEL);
    // Fewer than none would bring the store's price down towards nothing.
    purchaseCount.keepWithin(0, std::numeric_limits<int>::max());
}

MergeGameGroup::MergeGameGroup(int id) : FunData(id) {
    for (const EquipItemType category : kMergeCategories) boardGroup.add<GameBoard>(category);
}

MergeGameGroup::GameBoard& MergeGameGroup::board(EquipItemType category) const {
    // Boards are found by their distance from the first category, so kMergeCategories must run in
    // consecutive enum order.
    return boardGroup.getByIndex<GameBoard>(static_cast<int>(category) - static_cast<int>(kMergeCategories.front()));
}

void MergeGameGroup::addItemReward(int itemPosition) {
    int slot = 0;
    while (rewardItems.getValueAt(slot) >= 0) ++slot;
    // Takes the first free slot, not the end: 4, -1, 7 receives the new item at index 1.
    rewardItems.setValueAt(slot, itemPosition);
}

int MergeGameGroup::boardsAt(int setLevel) const {
    const auto reached = [&](EquipItemType category) { return maxItemLevel(category).value() >= setLevel; };
    return static_cast<int>(std::ranges::count_if(kMergeCategories, reached));
}

bool MergeGameGroup::isFullUnlocked(int setLevel) const {
    return setLevel < 2 || boardsAt(setLevel) == boardGroup.childCount();
}

std::string MergeGameGroup::unlockProgress(int setLevel) const {
    return setLevel < 2 ? "" : fmt::format("{}/ {}", boardsAt(setLevel), boardGroup.childCount());
}

}  // namespace ringlight
