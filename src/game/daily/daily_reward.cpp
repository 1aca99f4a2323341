/*
 * Steps through a repeating calendar of rewards: claim pays the current day and marks it taken,
 * which is what lets onNewDay open the next.
 */
#include "game/daily/daily_reward.h"

#include "game/state/game_data.h"

namespace ringlight {
namespace {

using enum Currency::Type;

constexpr std::pair<Currency::Type, int> kRewards[DailyRewardGroup::kDays] = {
    {Money, 2000}, {Diamond, 5}, {Diamond, 10}, {Money, 5000}, {Diamond, 15}, {Money, 8000}, {Diamond, 30},
};

}  // namespace

void DailyRewardGroup::load() {
    FunData::load();
    currentRewardIdx.keepWithin(0, kDays - 1);
}

Currency DailyRewardGroup::getReward(int day) {
    // A day outside the table gets the reward of day 0, 2000 money.
    const auto [type, amount] = kRewards[day >= 0 && day < kDays ? day : 0];
    return {type, amount};
}

bool DailyRewardGroup::claim() {
    if (!hasClaimableReward()) return false;
    isRewardClaimed.setValue(true);
    GameData::instance->currency.acquire(getReward(currentRewardIdx.value()));
    return true;
}

void DailyRewardGroup::onNewDay() {
    if (hasClaimableReward()) return;
    isRewardClaimed.setValue(false);
    // The calendar wraps after its last day: (6 + 1) % 7 is 0.
    currentRewardIdx.setValue((currentRewardIdx.value() + 1) % kDays);
}

}  // namespace ringlight
