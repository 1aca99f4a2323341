/*
 * Works out prices, percentage texts and unlock or claim states from a row's own fields, with the
 * player's progress taken from GameData where it matters, so that state must exist first.
 */
#include "game/tables/records.h"

#include <fmt/format.h>

#include "framework/util/amounts.h"
#include "game/state/game_data.h"

namespace ringlight::inline Data {
namespace {

std::string percentage(float fraction) {
    return fmt::format("{}%", Amount::round(fraction * 100));
}

}  // namespace

// With a `Price` of 10, 2, 3, 4, five purchases give 10 * 2^5 * 3^1 = 960, as one full step of 4
// has passed. Fewer than four entries throw.
int MergeMakeupData::priceAfter(int purchases) const {
    const auto n = static_cast<float>(purchases);
    const float base = Price.at(0), growth = Price.at(1), stepFactor = Price.at(2), stepLength = Price.at(3);
    return Amount::round(base * (Amount::power(growth, n) * Amount::power(stepFactor, std::floor(n / stepLength))));
}

std::string MergeItemData::BonusClickIncomePercentage() const {
    return percentage(BonusClickIncome);
}

std::string MergeItemData::BonusPassIncomePercentage() const {
    return percentage(BonusPassIncome);
}

bool MergeItemData::isUnlocked() const {
    return Level == 1 || GameData::instance->userGroup.mergeGameGroup.maxItemLevel(equipType()).value() >= Level;
}

std::string IapData::PriceText() const {
    return LocalPrice.empty() ? fmt::format("${}", Cost) : LocalPrice;
}

// Claiming counts by level, so a milestone at or below the claimed level stays closed.
bool SubReward::isClaimeable() const {
    const GameData& data = *GameData::instance;
    return data.currency.get(Currency::Type::Sub) >= SubCount && data.userGroup.subClaimLevelValue() < LevelSub;
}

// One item plus cash makes a box; a single item or cash alone does not.
bool SubReward::isBlindBox() const {
    return RwItemArr.size() + (RwDiamond > 0 ? 1 : 0) + (RwCash > 0 ? 1 : 0) > 1;
}

}  // namespace ringlight::inline Data
