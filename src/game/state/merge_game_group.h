// The six merge boards, and the items won elsewhere that wait for a place on them. Nothing here commits.
#pragma once

#include "framework/data/values.h"
#include "game/tables/equip_item_type.h"

namespace ringlight {

class MergeGameGroup : public FunData {
public:
    class GameBoard : public FunData {
    public:
        explicit GameBoard(EquipItemType category) : FunData(static_cast<int>(category)), categoryType(category) {}

        void load() override;

        const EquipItemType categoryType;
        /// The best level reached.
        intF& maxItemLevel = add<intF>(0);
        /// The cells, in the merge game's own layout.
        intArray& saveBoard = add<intArray>(1);
        /// The store's price grows with it.
        intF& purchaseCount = add<intF>(2);
    };

    static constexpr int kFreeSlot = -1;

    explicit MergeGameGroup(int id);

    // A category is one of kMergeCategories.
    intF& maxItemLevel(EquipItemType category) const { return board(category).maxItemLevel; }
    intArray& gameBoard(EquipItemType category) const { return board(category).saveBoard; }
    intF& purchaseCount(EquipItemType category) const { return board(category).purchaseCount; }

    /// Queues an item, by its position in `mergeItems`.
    void addItemReward(int itemPosition);

    bool isFullUnlocked(int setLevel) const;
    /// "4/ 6"; empty for the first set, which is never locked.
    std::string unlockProgress(int setLevel) const;

    FunData& boardGroup = add<FunData>(0);
    intArray& rewardItems = add<intArray>(1, kFreeSlot);

private:
    GameBoard& board(EquipItemType category) const;
    int boardsAt(int setLevel) const;
};

}  // namespace ringlight
