// The day's six quests. A slot climbs the tiers of its quest and then takes one that is not yet in use.
#pragma once

#include "framework/data/quest.h"
#include "game/tables/records.h"

namespace ringlight {

/// One slot. A new day replaces the slots; one that a screen still holds stays valid, but can no longer be claimed.
class MyQuest : public FunData {
public:
    using FunData::FunData;

    bool increase(int questType, int amount, int targetId) { return handler.increase(questType, amount, targetId); }
    bool isClaimed() const { return isClaimedData.value(); }
    void setClaimed(bool claimed) { isClaimedData.setValue(claimed); }
    bool isClaimable() const { return handler.isComplete() && !isClaimed(); }

    QuestF& handler = add<QuestF>(0);
    boolF& isClaimedData = add<boolF>(1);

    const QuestData* data = nullptr;
    /// The tier shown.
    int questIdx = 0;
};

class DailyQuestGroup : public FunData {
public:
    static constexpr int maxQuestAtOne = 6;

    explicit DailyQuestGroup(int id);

    void load() override;
    /// Starts again with the table's first quests, each at its first tier.
    void resetQuest();

    /// Whether any slot counted the event.
    bool increase(int questType, int amount, int targetId);
    /// Pays a complete slot and commits. True when the slot has been given a new quest.
    bool claim(MyQuest& slot);
    bool hasClaimableQuest() const;

    int totalQuest() const { return dataGroup.childCount(); }
    MyQuest& getQuestByIndex(int i) const { return dataGroup.getByIndex<MyQuest>(i); }

    /// Of the quests with tiers left: the one with that id, or, for an id below 1, the first that is in no slot.
    const QuestData* nextQuest(int questId) const;
    /// Binds every slot to its quest and tier.
    void fillQuestData();

    FunData& dataGroup = add<FunData>(0);
    /// By slot.
    intArray& usingQuestIds = add<intArray>(1);
    /// The tier reached today, and the one claimed last, by position in the table.
    intArray& questLevels = add<intArray>(2);
    intArray& lastQuestLevelIndex = add<intArray>(3);
    intArray& furnitureQuestId = add<intArray>(4);

private:
    void fillQuestData(MyQuest& slot);
    int tierOf(const QuestData& quest) const;
    /// Gives each slot whose id names no quest, or the quest of an earlier slot, the nearest quest that is free.
    /// Returns those slots.
    std::vector<int> mendQuestIds();
    void startAfresh(MyQuest& slot);
    /// A slot that is not claimed on a quest with no tiers left takes the next free quest, or else is claimed.
    void moveOnIfSpent(MyQuest& slot);
    bool isInSlotBefore(int questId, int slot) const;

    const std::vector<QuestData>& dataList;
    const int firstQuestId;
};

}  // namespace ringlight
