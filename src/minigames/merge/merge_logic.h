// What the merge game shares with the rest: its items and their limit, and the ending of the washing games.
#pragma once

#include "game/tables/json_data.h"

namespace ringlight::inline minigame_merge_makeup {

/// `MAX_ITEM_LEVEL` and `getMergeItemData` are with the tables.
struct MergeMakeupLogic {
    static int getMergeItemMaxLevel(EquipItemType) { return MAX_ITEM_LEVEL; }

    /// Marks the running washing game as done, and opens the reward popup.
    static void showReward();
};

}  // namespace ringlight::inline minigame_merge_makeup
