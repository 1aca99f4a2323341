/*
 * Turns the flat numbers of a saved board back into cells, and drops each triple that does not fit
 * the category or the item table.
 */
#include "minigames/merge/board_save.h"

#include "game/tables/json_data.h"

namespace ringlight::inline minigame_merge_makeup {
namespace {

constexpr std::size_t kTriple = 3;

bool canPutBack(const SavedCell& cell, EquipItemType category) {
    if (cell.type == EquipItemType::Empty) return cell.level == 0;
    return cell.type == category && getMergeItemData(cell.type, cell.level) != nullptr;
}

}  // namespace

std::vector<SavedCell> readSavedBoard(std::span<const int> values, EquipItemType category) {
    std::vector<SavedCell> cells;
    // With 7 values it reads at 0 and 3, then stops, because 6 + 3 is past the end.
    for (std::size_t at = 0; at + kTriple <= values.size(); at += kTriple) {
        const SavedCell cell{values[at], static_cast<EquipItemType>(values[at + 1]), values[at + 2]};
        if (canPutBack(cell, category)) cells.push_back(cell);
    }
    return cells;
}

}  // namespace ringlight::inline minigame_merge_makeup
