// The formulas for levels, rewards and prices. A result too large for an int is the largest int.
#pragma once

#include "game/modes.h"
#include "game/tables/records.h"

namespace ringlight {

/// The guests of versus battles.
enum class ColabChar { Ferosk, Tavrinex, Halvorn };

namespace LevelInfo {

/// The seconds that a stream day lasts.
int totalExp(int level);
int rank(int level);
/// The factor on all income.
float rankBonus(int level);
/// The diamonds for finishing the level.
int diamondBonus(int level);
float moneyRate(int level);
float subscriber(int level);
bool isReachLimit();

}  // namespace LevelInfo

/// Rewards are multiples of the passive income per second, so they keep pace with the player.
namespace LogicGeneral {

int calcMoneyIncomePerSecondNonTap();
/// The subscribers that a stream gains at a time.
int calcSubRewardIncreasement(int level);

int calcMiniGameSubReward();
/// Goes by the running mode, whatever `game` says.
int calcMiniGameMoneyReward(Game game, int score);
int calcDressUpMoneyReward(int stars);

int calcLevelUpMoneyReward();
int calcLevelUpMoneyReward(int level);
int calcLevelUpSubReward();

/// The merge store's prices in the current chapter.
const MergeMakeupData& getMergeGameCurrentConfig();
int calcMergeItemPrice(EquipItemType category);
int calcMergeItemPrice(int purchases);

/// Every guest comes once in each three draws.
ColabChar nextColabChar();

}  // namespace LogicGeneral
}  // namespace ringlight
