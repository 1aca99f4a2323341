/*
 * Turns levels, scores and passive income into rewards and prices. The money and subscriber
 * rewards for mini-games, dress-up and level-ups take the current passive income times a number of
 * seconds, so they rise with whatever raises that income, a running boost included. Merge prices
 * depend on the chapter and the purchases made. nextColabChar alone keeps state of its own between
 * calls.
 */
#include "game/economy/formulas.h"

#include "engine/core/run_state.h"
#include "framework/util/amounts.h"
#include "framework/util/extends.h"
#include "game/state/game_data.h"
#include "game/tables/json_data.h"

namespace ringlight {
namespace {

// Rewards, in seconds of passive income.
constexpr int kMiniGameSubs = 30;
constexpr int kMiniGameMoney = 150;
constexpr int kMoneyPerPoint = 22;
constexpr int kMukbangMoney = 270;
constexpr int kAntSmasherMoney = 180;
constexpr int kLevelUpSubs = 50;
constexpr int kLevelUpMoneyPerLevelSecond = 10;
constexpr int kFirstLevelUpFactor = 3;

// Grows by half with each level: 5, 7.5, 11.25 for 0, 1 and 2.
float subscribersAfter(int levels) {
    return 5 * Amount::power(1.5f, static_cast<float>(levels));
}

// Only the bowling and ice cream games pay by score: 10 points are worth 220 seconds of income.
int miniGameIncomeSeconds(Game game, int score) {
    switch (game) {
        case Game::Bowling:
        case Game::IceCream: return Amount::product(score, kMoneyPerPoint);
        case Game::Mukbang:
        case Game::MukbangFreak: return kMukbangMoney;
        case Game::AntSmasher: return kAntSmasherMoney;
        default: return kMiniGameMoney;
    }
}

UserGroup& user() {
    return GameData::instance->userGroup;
}

}  // namespace

namespace LevelInfo {

// Level 1 lasts 25, levels 2 to 10 last 30, 11 to 20 last 35, and from 31 on it stays at 45.
int totalExp(int level) {
    return level < 2 ? 25 : 30 + std::min(15, 5 * ((level - 1) / 10));
}

// Levels 1 to 4 are rank 1, 5 to 14 rank 2, 15 to 24 rank 3.
int rank(int level) {
    return level < 5 ? 1 : 2 + (level - 5) / 10;
}

float rankBonus(int level) {
    return 1 + 0.1f * static_cast<float>(rank(level) - 1);
}

int diamondBonus(int level) {
    return level < 2 ? 0 : 2;
}

float moneyRate(int level) {
    return 1 + 0.05f * static_cast<float>(level - 1);
}

float subscriber(int level) {
    return subscribersAfter(level - 1);
}

bool isReachLimit() {
    return user().isReachedMaxExp();
}

}  // namespace LevelInfo

namespace LogicGeneral {

int calcMoneyIncomePerSecondNonTap() {
    // Called for its side effect: it refreshes the field returned below. Its own result includes
    // the tap income and is dropped.
    GameData::instance->moneyIncomePerSecond();
    return GameData::instance->moneyIncomePerSecondNonTap;
}

int calcSubRewardIncreasement(int level) {
    // Uses the level itself where subscriber uses one less, so level 2 gives 11 here. A negative
    // level counts as 0.
    return Amount::round(subscribersAfter(std::max(level, 0)));
}

int calcMiniGameSubReward() {
    return Amount::product(calcMoneyIncomePerSecondNonTap(), kMiniGameSubs);
}

int calcMiniGameMoneyReward(Game /*game*/, int score) {
    return Amount::floatProduct(calcMoneyIncomePerSecondNonTap(), miniGameIncomeSeconds(currentGame, score));
}

int calcDressUpMoneyReward(int stars) {
    // Multiplied in 64 bits, since an income of 20 million times 150 is already beyond an int. An
    // income of 10 and 5 stars come to 4050; no stars still pay 1.
    const auto base = static_cast<float>(std::int64_t{calcMoneyIncomePerSecondNonTap()} * kMiniGameMoney);
    return std::max(1, Amount::round(base * 0.9f * static_cast<float>(stars) * 0.6f));
}

int calcLevelUpMoneyReward() {
    return calcLevelUpMoneyReward(user().level());
}

int calcLevelUpMoneyReward(int level) {
    // Level 1 gives 1 * 25 * 10 = 250 seconds, tripled below; level 2 gives 2 * 30 * 10 = 600. At
    // an income of 10 that pays 7500 and 6000.
    const int seconds = Amount::product(level, LevelInfo::totalExp(level) * kLevelUpMoneyPerLevelSecond);
    const int reward = Amount::floatProduct(calcMoneyIncomePerSecondNonTap(), seconds);
    return level <= 1 ? Amount::product(reward, kFirstLevelUpFactor) : reward;
}

int calcLevelUpSubReward() {
    return Amount::floatProduct(calcMoneyIncomePerSecondNonTap(), kLevelUpSubs);
}

const MergeMakeupData& getMergeGameCurrentConfig() {
    const auto& rows = JsonData::instance->makeup;
    const auto reached = [](const MergeMakeupData& row) { return row.Chapter <= user().chapter.value(); };
    // Searches from the back for the last row reached, so the rows must be in rising order of
    // chapter. With rows for 1, 3 and 5, chapter 4 uses the row for 3. Before the first row's
    // chapter the first row serves, so the table must not be empty.
    const auto row = std::find_if(rows.rbegin(), rows.rend(), reached);
    return row == rows.rend() ? rows.front() : *row;
}

int calcMergeItemPrice(EquipItemType category) {
    return calcMergeItemPrice(user().mergeGameGroup.purchaseCount(category).value());
}

int calcMergeItemPrice(int purchases) {
    return getMergeGameCurrentConfig().priceAfter(purchases);
}

ColabChar nextColabChar() {
    static std::vector<ColabChar> colabChars;
    // The bag is the run's: another run in the same process draws from a full one.
    [[maybe_unused]] static const bool restarts = RunState::keep(colabChars);
    // Refilled only when empty, so no guest repeats within a bag, though the last of one bag may
    // be the first of the next.
    if (colabChars.empty()) {
        colabChars = {ColabChar::Ferosk, ColabChar::Tavrinex, ColabChar::Halvorn};
        Vector3Extensions::shuffle(colabChars);
    }
    const ColabChar guest = colabChars.front();
    colabChars.erase(colabChars.begin());
    return guest;
}

}  // namespace LogicGeneral
}  // namespace ringlight
