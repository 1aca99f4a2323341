// The part of GameData that runs a stream: its clocks, its boosts and its income. Amounts come out of 32-bit floats, so
// the order of every sum and product here matters.
#include "engine/core/bus.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "framework/util/amounts.h"
#include "game/game_events.h"
#include "game/state/game_data.h"
#include "services/analytics/firebase_tracking.h"

namespace ringlight {
namespace {

constexpr float kBoostSeconds = 60;
constexpr float kPkSeconds = 20;

}  // namespace

void GameData::listenForBoosts() {
    listener_.subscribe<EventActiveAutoTap>([this] {
        // Set, not added: using the boost again while it runs starts the 60 seconds over instead
        // of stacking them. The income boost below works the same way.
        autoTapSecondsRemaining = kBoostSeconds;
        tutGroup.tutAutoTapClaimed.setValue(true);
        FirebaseTracking::logEvent("use_auto_tap");
    });
    listener_.subscribe<EventActiveX2Income>([this] {
        x2IncomeSecondsRemaining = kBoostSeconds;
        tutGroup.tutX2IncomeClaimed.setValue(true);
        FirebaseTracking::logEvent("use_x2_income");
    });
}

void GameData::startLiveStream() {
    // A full day that was never claimed (the game ended on the way to its level-up) is not thrown away: the stream
    // opens on its end and brings that level-up, whose claim is what empties the experience.
    if (!userGroup.isReachedMaxExp()) currency.set(Currency::Type::Exp, 0);
    pkSecondsRemaining = 0;
    staminaGroup.reset();
    liveStreamStarted = false;
    // Raised last, so that whoever handles it finds the clocks and the stamina already reset.
    raise(EventPlayGame{Game::LiveStream});
}

void GameData::joinPk() {
    increase(IDs::QUEST_ACCEPT_X_INVITATION, 1);
    tempPkMoneyReward = 0;
    // Added, unlike the boosts: joining with 8 seconds left makes 28.
    pkSecondsRemaining += kPkSeconds;
    raise(EventJoinPk{});
    FirebaseTracking::logEvent("dancing_accept", {{"level", std::to_string(userGroup.level())}});
}

bool GameData::tap() {
    staminaGroup.onTap();
    const float roll = Random::number();
    // The lower bound keeps a chance of 0 from winning on a roll of exactly 0. A value of 0.05
    // wins on rolls above 0 and up to 0.05.
    const bool won = roll > 0 && roll <= userGroup.upgradeGroup.getValue(UpgradeItem::UpgradeDiamondPerTap);
    if (won) currency.add(Currency::Type::Diamond, 1);
    return won;
}

// Passes through two gates. The boost clocks run down in any case; the stamina waits for the tap
// tutorial; subscribers, battles and income also wait while isPauseUpdate is set. Moving a line
// across a gate changes what a pause or the tutorial holds back.
void GameData::update() {
    const float dt = Time::delta();
    if (autoTapSecondsRemaining > 0) autoTapSecondsRemaining -= dt;
    if (x2IncomeSecondsRemaining > 0) x2IncomeSecondsRemaining -= dt;
    if (!tutGroup.tutTap.value()) return;

    staminaGroup.update(dt);
    if (isPauseUpdate) return;

    viewEntity.update(dt);
    secondsElapsed += dt;
    if (pkSecondsRemaining > 0) {
        pkSecondsRemaining -= dt;
        // Inside the outer check, so the end is raised once, on the frame that crosses zero. An
        // income second due on that same frame is paid afterwards and no longer counts for the
        // battle.
        if (pkSecondsRemaining <= 0) raise(EventEndPk{});
    }
    if (secondsElapsed >= 1) {
        // Carries the remainder over: 1.3 leaves 0.3. At most one second is paid per call, and a
        // longer delay is caught up on later frames.
        secondsElapsed -= 1;
        payIncomeSecond();
    }
}

void GameData::payIncomeSecond() {
    const int income = moneyIncomePerSecond();
    currency.add(Currency::Type::Money, income);
    // One point for each second paid, which is why a level's experience total can be read as the
    // seconds of its day.
    if (!userGroup.isReachedMaxExp()) currency.add(Currency::Type::Exp, 1);
    raise(EventMoneyBonusReceived{income});
    if (pkSecondsRemaining > 0) tempPkMoneyReward += static_cast<float>(moneyIncomePerSecond());
}

// Returns passive and tap income together, and also stores the passive part in
// moneyIncomePerSecondNonTap, which the reward formulas read straight after calling this. The
// field must therefore be written before the early return.
int GameData::moneyIncomePerSecond() {
    const RoomEntity& room = userGroup.currentRoom;
    const MainCharSkinData& outfit = userGroup.mainCharData.skinData;
    const UpgradeGroup& upgrades = userGroup.upgradeGroup;
    const float rankBonus = LevelInfo::rankBonus(userGroup.level());

    const float passiveSum = room.data->SubBonus + room.data->totalPassIncomeFromOldRooms +
                             room.calcFurnitureBonus(false) + outfit.bonusPassive +
                             userGroup.bonusFromMiniGamePassive.value();
    // Adds 1 to the factor instead of doubling the result: with an upgrade of 0.5 the factor goes
    // from 1.5 to 2.5, not 3. Tap income is not boosted.
    const float boost = x2IncomeSecondsRemaining > 0 ? 1 : 0;
    const float passiveFactor = upgrades.getValue(UpgradeItem::UpgradeCashPerSeconds) + 1 + boost;
    // The 1 added to the sum gives an income even to a player with no bonuses: BASE_MONEY times
    // the rank bonus.
    moneyIncomePerSecondNonTap = Amount::round((passiveSum * passiveFactor + 1) * Constants::BASE_MONEY * rankBonus);

    const float stamina = staminaGroup.progress();
    // Without this return, the 1 added in the tap formula would pay tap income at zero stamina.
    if (stamina <= 0) return moneyIncomePerSecondNonTap;

    const float tapSum = room.data->totalTapIncomeFromOldRooms + room.calcFurnitureBonus(true) +
                         userGroup.bonusFromMergeGameClick.value() + outfit.bonusTap;
    // Tap bonuses scale with the stamina: at half stamina, an upgrade of 1 gives 0.5 * 2 = 1.
    const float tapFactor = stamina * (upgrades.getValue(UpgradeItem::UpgradeCashPerTap) + 1);
    const int tapIncome = Amount::round((tapSum * tapFactor + 1) * Constants::TAP_INCOME * rankBonus);
    return Amount::sum(moneyIncomePerSecondNonTap, tapIncome);
}

}  // namespace ringlight
