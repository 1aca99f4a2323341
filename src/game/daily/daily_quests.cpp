/*
 * Deals quests into slots, counts events towards them, and moves a slot on when its reward is
 * claimed. The saved lists lead: fillQuestData derives each slot's data, tier and handler from
 * usingQuestIds and questLevels, so it must follow a change of a slot's id. Tiers belong to the
 * quest rather than the slot, which is why two slots should not share one. Loading therefore mends
 * the ids first, then loads and binds the slots, and last moves on those with nothing left to
 * climb.
 */
#include "game/daily/daily_quests.h"

#include "framework/util/amounts.h"
#include "game/state/game_data.h"
#include "game/tables/json_data.h"

namespace ringlight {
namespace {

constexpr int kAnyUnused = -1;

// A tier past the end of the list reads as 0, which pay skips, so a reward list may be shorter
// than Target.
int atTier(const std::vector<int>& byTier, int tier) {
    return tier < std::ssize(byTier) ? byTier[tier] : 0;
}

void pay(Currency::Type type, int amount) {
    if (amount > 0) GameData::instance->currency.add(type, amount);
}

}  // namespace

// The table needs at least one row. Tiers are stored at Id minus the first row's Id: if the first
// is 101, quest 103 uses position 2, so the ids must run without gaps.
DailyQuestGroup::DailyQuestGroup(int id)
    : FunData(id), dataList(JsonData::instance->dailyTaskData), firstQuestId(dataList.front().Id) {}

void DailyQuestGroup::load() {
    FunData::load();
    if (usingQuestIds.valueCount() == 0) return resetQuest();
    const std::vector<int> mended = mendQuestIds();
    // Starts at totalQuest(), so slots that already exist are kept and only those the ids still
    // call for are added.
    for (int i = totalQuest(); i < usingQuestIds.valueCount(); ++i) dataGroup.add<MyQuest>(i);
    dataGroup.load();
    // What a mended slot had counted, or claimed, was for the quest it no longer shows.
    for (const int i : mended) startAfresh(getQuestByIndex(i));
    fillQuestData();
    // Has to come after the fill, because it reads slot.data.
    for (int i = 0; i < totalQuest(); ++i) moveOnIfSpent(getQuestByIndex(i));
}

void DailyQuestGroup::startAfresh(MyQuest& slot) {
    slot.setClaimed(false);
    slot.handler.clearProgress();
}

void DailyQuestGroup::moveOnIfSpent(MyQuest& slot) {
    if (slot.isClaimed() || tierOf(*slot.data) < std::ssize(slot.data->Target)) return;
    // Another slot on the same quest climbed its last tier: this one could only be claimed for nothing. It moves on
    // as that claim would have moved it.
    usingQuestIds.reportDamage();
    const QuestData* next = nextQuest(kAnyUnused);
    // With no free quest left the slot counts as claimed, which keeps isClaimable false.
    if (!next) return slot.setClaimed(true);
    usingQuestIds.setValueAt(slot.id, next->Id);
    startAfresh(slot);
    fillQuestData(slot);
}

std::vector<int> DailyQuestGroup::mendQuestIds() {
    std::vector<int> mended;
    // Goes upwards, so the earliest slot keeps a shared quest, and an id mended here already
    // counts as in use for the slots after it.
    for (int i = 0; i < usingQuestIds.valueCount(); ++i) {
        const int stored = usingQuestIds.getValueAt(i);
        if (findById(dataList, stored) && !isInSlotBefore(stored, i)) continue;
        // Two slots on one quest would share its tiers, so any quest that is free counts as nearer than one in use.
        const auto distance = [&](const QuestData& quest) {
            // False sorts before true, so a free quest wins at any distance: for a stored 99 with
            // rows 1 to 10 and 10 in use, the pick is 9. The 64-bit difference cannot overflow,
            // however wrong the stored id is.
            return std::pair(usingQuestIds.containValue(quest.Id), std::abs(std::int64_t{quest.Id} - stored));
        };
        usingQuestIds.reportDamage();
        usingQuestIds.setValueAt(i, std::ranges::min_element(dataList, {}, distance)->Id);
        mended.push_back(i);
    }
    return mended;
}

bool DailyQuestGroup::isInSlotBefore(int questId, int slot) const {
    const auto& ids = usingQuestIds.listValues();
    return std::find(ids.begin(), ids.begin() + slot, questId) != ids.begin() + slot;
}

void DailyQuestGroup::resetQuest() {
    dataGroup.clearChild();
    // Cleared before the loop, since nextQuest goes by both the ids in use and the tiers.
    for (intArray* list : {&usingQuestIds, &questLevels, &lastQuestLevelIndex, &furnitureQuestId}) list->clearValue();
    for (int i = 0; i < maxQuestAtOne; ++i) {
        const QuestData* quest = nextQuest(kAnyUnused);
        if (!quest) break;
        // Added at once, so that the next nextQuest call passes over this quest.
        usingQuestIds.addValue(quest->Id);
        dataGroup.add<MyQuest>(i);
    }
    fillQuestData();
}

int DailyQuestGroup::tierOf(const QuestData& quest) const {
    return std::max(0, questLevels.getValueAt(quest.Id - firstQuestId));
}

const QuestData* DailyQuestGroup::nextQuest(int questId) const {
    for (const QuestData& quest : dataList) {
        const bool wanted = questId > 0 ? quest.Id == questId : !usingQuestIds.containValue(quest.Id);
        // With three targets, tiers 0 to 2 pass and 3 is spent. A quest asked for by id is
        // returned even while a slot shows it, which lets claim keep a slot on its own quest.
        if (wanted && tierOf(quest) < std::ssize(quest.Target)) return &quest;
    }
    return nullptr;
}

void DailyQuestGroup::fillQuestData() {
    for (int i = 0; i < totalQuest(); ++i) fillQuestData(getQuestByIndex(i));
}

void DailyQuestGroup::fillQuestData(MyQuest& slot) {
    // The id must be in the table, as the result is dereferenced unchecked; on loading,
    // mendQuestIds sees to that.
    const QuestData& quest = *findById(dataList, usingQuestIds.getValueAt(slot.id));
    // The lower of the last tier and the tier reached: with three targets, 1 stays 1 and 3 becomes
    // 2. A quest without targets gives 0.
    const int tier = std::clamp(static_cast<int>(quest.Target.size()) - 1, 0, tierOf(quest));
    slot.data = &quest;
    slot.questIdx = tier;
    slot.handler.checkType = QuestF::CheckType::Add;
    slot.handler.setData(quest.QuestType, atTier(quest.Target, tier), atTier(quest.TargetId, tier));
}

bool DailyQuestGroup::increase(int questType, int amount, int targetId) {
    bool counted = false;
    // The |= does not short-circuit, so every slot gets the event even after one has counted it.
    for (int i = 0; i < totalQuest(); ++i) counted |= getQuestByIndex(i).increase(questType, amount, targetId);
    return counted;
}

bool DailyQuestGroup::claim(MyQuest& slot) {
    // Compares addresses: a slot that resetQuest has replaced is no longer the one held under its
    // id.
    if (dataGroup.getById(slot.id) != &slot || !slot.isClaimable()) return false;

    const QuestData& quest = *slot.data;
    // Read before the level goes up, because the rewards below are for the tier just finished.
    const int tier = tierOf(quest);
    slot.setClaimed(true);
    lastQuestLevelIndex.setValueAt(quest.Id - firstQuestId, tier);
    questLevels.setValueAt(quest.Id - firstQuestId, Amount::sum(tier, 1));
    pay(Currency::Type::Diamond, atTier(quest.DiamondReward, tier));
    pay(Currency::Type::Money, atTier(quest.MoneyReward, tier));

    // With three targets, claiming tier 0 stays on this quest at tier 1; claiming tier 2 leaves it
    // spent, and a free quest is sought. If there is none, the slot remains claimed.
    const QuestData* next = nextQuest(quest.Id);
    if (!next) next = nextQuest(kAnyUnused);
    if (next) {
        usingQuestIds.setValueAt(slot.id, next->Id);
        slot.setClaimed(false);
        slot.handler.clearProgress();
        fillQuestData(slot);
    }
    saveAndCommit();
    return next != nullptr;
}

bool DailyQuestGroup::hasClaimableQuest() const {
    for (int i = 0; i < totalQuest(); ++i) {
        if (getQuestByIndex(i).isClaimable()) return true;
    }
    return false;
}

}  // namespace ringlight
