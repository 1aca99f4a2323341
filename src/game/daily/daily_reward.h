// The seven-day calendar of rewards, one claim a day.
#pragma once

#include "game/state/currency.h"

namespace ringlight {

class DailyRewardGroup : public FunData {
public:
    static constexpr int kDays = 7;

    using FunData::FunData;

    void load() override;

    /// A loose wallet with the reward of day 0 to 6.
    static Currency getReward(int day);

    bool hasClaimableReward() const { return !isRewardClaimed.value(); }
    /// False when today's reward has been taken. Does not commit.
    bool claim();
    /// A reward that was not taken waits: the calendar moves on only after a claim.
    void onNewDay();

    intF& currentRewardIdx = add<intF>(0);
    boolF& isRewardClaimed = add<boolF>(1);
};

}  // namespace ringlight
