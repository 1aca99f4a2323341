// How a merge board lies in the save: a triple of place, category and level for each cell.
#pragma once

#include <span>
#include <vector>

#include "game/tables/equip_item_type.h"

namespace ringlight::inline minigame_merge_makeup {

struct SavedCell {
    int idx = 0;
    EquipItemType type = EquipItemType::Empty;
    int level = 0;

    bool hasItem() const { return type != EquipItemType::Empty; }
    bool operator==(const SavedCell&) const = default;
};

/// The cells of a saved board of `category` that can be put back. A triple cut off at the end, an item that has no
/// record, and an item of another category are left out, so that a damaged save costs only those cells.
std::vector<SavedCell> readSavedBoard(std::span<const int> values, EquipItemType category);

}  // namespace ringlight::inline minigame_merge_makeup
