/*
 * Changes and compares lists of amounts, one for each currency type. Every change made here goes
 * through write, which announces it on the main wallet only. On that wallet, set also commits, and
 * add goes on to update the totals and quests; addValue and purchase leave the commit to their
 * caller. Loose wallets use the same arithmetic in silence.
 */
#include "game/state/currency.h"

#include <numeric>

#include "engine/core/bus.h"
#include "framework/util/amounts.h"
#include "game/game_events.h"
#include "game/state/game_data.h"

namespace ringlight {

Currency::Currency(Type type, std::int64_t amount) : Currency(0) {
    set(type, amount);
}

Currency& Currency::zero() {
    // Each call returns the same object, so a second call also empties what an earlier caller
    // still holds.
    static Currency scratch(0);
    scratch.clearValue();
    return scratch;
}

std::int64_t Currency::sum() const {
    return std::accumulate(listValues().begin(), listValues().end(), std::int64_t{0}, Amount::sum64);
}

std::int64_t Currency::parse(std::string_view s) {
    const std::int64_t amount = int64Array::parse(s);
    if (amount >= 0) return amount;
    reportDamage();
    // Marks the data as changed, since the value in memory now differs from the stored text.
    dataChanged = true;
    return defaultValue;
}

void Currency::write(Type type, std::int64_t v) {
    setValueAt(static_cast<int>(type), v);
    if (isMain) raise(EventCurrencyChange{type});
}

Currency& Currency::set(Type type, std::int64_t v) {
    write(type, v);
    if (isMain) saveAndCommit();
    return *this;
}

void Currency::add(Type type, std::int64_t v) {
    set(type, Amount::sum64(get(type), v));
    // Only gains on the main wallet count as earnings; a negative v changes the balance and stops
    // here.
    if (!isMain || v <= 0) return;
    if (type == Type::Sub) checkClaimableSubReward();
    if (type == Type::Money) {
        int64F& total = GameData::instance->userGroup.totalMoneyThisLevel;
        total.setValue(Amount::sum64(total.value(), v));
        GameData::instance->increase(IDs::QUEST_COLLECT_X_MONEY, Amount::toInt(v));
    }
}

void Currency::addValue(const Currency& reward, int sign) {
    // A copy, because the reward may be `zero`, which a listener to the change is free to use again.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::vector<std::int64_t> amounts = reward.listValues();
    for (std::size_t position = 0; position < amounts.size(); ++position) {
        const auto type = static_cast<Type>(position);
        // Entries of 0 or less are skipped and raise no event. With sign -1, a balance of 250 and
        // an amount of 100 write 150.
        if (amounts[position] > 0) write(type, Amount::sum64(get(type), sign * amounts[position]));
    }
}

bool Currency::purchase(const Currency& cost) {
    // Every entry is checked before the first write, so a cost in two currencies is never half
    // paid.
    if (!canPurchase(cost)) return false;
    addValue(cost, -1);
    return true;
}

int Currency::compare(const Currency& cost) const {
    int result = 0;
    for (int position = 0; position < cost.valueCount(); ++position) {
        // One shortfall decides at once, whatever came before: a wallet of 5 and 10 against a cost
        // of 3 and 20 gives -1.
        if (getValueAt(position) < cost.getValueAt(position)) return -1;
        if (getValueAt(position) > cost.getValueAt(position)) result = 1;
    }
    return result;
}

void Currency::checkClaimableSubReward() {
    hasClaimableSubReward = GameData::instance->userGroup.getClaimableSubReward() != nullptr;
}

}  // namespace ringlight
