/*
 * Pins the figures of the economy, from level lengths, rewards and prices to the income that a
 * stream pays second by second. The fixture takes away the first room's bonus, which leaves 5 a
 * second, and many expected amounts are multiples of that. Tests write straight into the tables,
 * the wallet and the stamina to reach a case, then call the formulas or let time run with
 * stream().
 */
#include <set>

#include "engine/core/bus.h"
#include "game/game_events.h"
#include "support/game_state.h"

namespace ringlight {
namespace {

using namespace LogicGeneral;

/// A player past her first tap, in a room that gives nothing: 5 a second.
class EconomyTest : public GameStateTest {
protected:
    EconomyTest() {
        room().SubBonus = 0;
        // k.4.21 keeps the starting money away, and k.4.0 records the first tap, without which a
        // stream earns nothing.
        startFrom("k.4.21;1;k.4.0;1;");
    }

    static RoomData& room() { return tables().rooms.front(); }
    static StaminaGroup& stamina() { return data().staminaGroup; }
};

TEST_F(EconomyTest, LevelsSetTheLengthOfADayTheRankAndTheSubscribers) {
    using Cases = std::vector<std::pair<int, int>>;
    for (const auto& [level, exp] : Cases{{1, 25}, {2, 30}, {10, 30}, {11, 35}, {31, 45}, {100, 45}}) {
        EXPECT_EQ(LevelInfo::totalExp(level), exp);
    }
    for (const auto& [level, rank] : Cases{{4, 1}, {5, 2}, {14, 2}, {15, 3}}) EXPECT_EQ(LevelInfo::rank(level), rank);
    // The gain for level 50 is too large for an int and stops at INT32_MAX.
    for (const auto& [level, gain] : Cases{{0, 5}, {1, 8}, {2, 11}, {3, 17}, {10, 288}, {50, INT32_MAX}}) {
        EXPECT_EQ(calcSubRewardIncreasement(level), gain);
    }
}

TEST_F(EconomyTest, RewardsAreMultiplesOfThePassiveIncome) {
    stamina().staminaValue = 100;
    EXPECT_EQ(calcLevelUpMoneyReward(), 3750);
    EXPECT_EQ(calcLevelUpMoneyReward(2), 3000);
    EXPECT_EQ(calcLevelUpSubReward(), 250);
    EXPECT_EQ(calcMiniGameSubReward(), 150);
    EXPECT_EQ(calcDressUpMoneyReward(3), 1215);
    // A result of 0 still pays 1.
    EXPECT_EQ(calcDressUpMoneyReward(0), 1);
    const std::pair<Game, int> cases[] = {
        {Game::IceCream, 330}, {Game::MukbangFreak, 1350}, {Game::AntSmasher, 900}, {Game::Bath, 750}};
    for (const auto& [game, money] : cases) {
        // With Game::None as its argument the function falls back on currentGame, so that has to
        // be set on each pass.
        currentGame = game;
        EXPECT_EQ(calcMiniGameMoneyReward(Game::None, 3), money) << nameOf(game);
    }

    room().SubBonus = 200'000;
    // Floats of this size lie 64 apart, and 900,004,480 is the nearest one to 900,004,500.
    EXPECT_EQ(calcLevelUpMoneyReward(3), 900'004'480) << "900,004,500 as a float";
}

TEST_F(EconomyTest, TheStorePriceGrowsByPurchaseAndByStepInTheChaptersRow) {
    tables().makeup = {{1, {100, 1.1f, 2, 5}}, {3, {7, 1, 1, 1}}};
    user().chapter.setValue(2);
    // The row reads as base price, factor per purchase, factor per step and purchases per step.
    // Ten purchases make 100 x 1.1^10 x 2^2 = 1037.5, cut to 1037. Chapter 2 has no row of its own
    // and uses that of chapter 1.
    for (const auto& [purchases, price] : {std::pair{0, 100}, {1, 110}, {5, 322}, {10, 1037}, {5000, INT32_MAX}}) {
        user().mergeGameGroup.purchaseCount(EquipItemType::Hair).setValue(purchases);
        EXPECT_EQ(calcMergeItemPrice(EquipItemType::Hair), price);
    }
    user().chapter.setValue(4);
    EXPECT_EQ(calcMergeItemPrice(10), 7);
}

TEST_F(EconomyTest, IncomeJoinsRankRoomBoostAndStamina) {
    user().setLevel(15);
    EXPECT_EQ(data().moneyIncomePerSecond(), 6);

    user().setLevel(1);
    room().SubBonus = 2;
    room().totalTapIncomeFromOldRooms = 10;
    raise(EventActiveX2Income{});
    EXPECT_EQ(data().moneyIncomePerSecond(), 25);
    stamina().staminaValue = 50;
    EXPECT_EQ(data().moneyIncomePerSecond(), 25 + 18);
    // The 18 that stamina adds stay out of the NonTap figure.
    EXPECT_EQ(data().moneyIncomePerSecondNonTap, 25);
}

TEST_F(EconomyTest, FurnitureKeepsItsLastBonusAndAnEmptyListCountsAsNone) {
    const FurnitureData record{.BonusPassIncome = {1, 4}};
    FurnitureEntity piece(record);
    EXPECT_EQ(piece.bonusIncome(), 0);
    piece.setLevel(3);
    // Level 3 is past the end of a list of two, so the last entry applies.
    EXPECT_EQ(piece.bonusIncome(), 4);
    EXPECT_EQ(piece.bonusIncomeTap(), 30);
}

TEST_F(EconomyTest, BeforeTheFirstTapOnlyBoostsRun) {
    data().tutGroup.tutTap.setValue(false);
    raise(EventActiveAutoTap{});
    data().joinPk();
    stream(50);
    // The auto tap ran from 60 down to 10 in these 50 s, while the battle's clock stood still at
    // 20.
    EXPECT_EQ(data().autoTapSecondsRemaining, 10);
    EXPECT_EQ(data().pkSecondsRemaining, 20);
    EXPECT_EQ(wallet().sum(), 0);
    raise(EventActiveAutoTap{});
    // Starting it again sets a full 60 and does not add to the 10 left.
    EXPECT_EQ(data().autoTapSecondsRemaining, 60);
}

TEST_F(EconomyTest, AStreamPaysOnPastTheEndOfItsDayAndABattleEndsOnce) {
    int battlesEnded = 0;
    listener.subscribe<EventEndPk>([&] { ++battlesEnded; });
    data().joinPk();
    stream(24);
    EXPECT_FALSE(user().isReachedMaxExp());
    stream(6);
    // The wallet is stored as Sub, Money, Diamond and Exp. 30 s at 5 make 150 money, while Exp
    // stops at the 25 that level 1 needs.
    EXPECT_EQ(saved("k.1"), "48,150,0,25");
    EXPECT_EQ(battlesEnded, 1);
    EXPECT_EQ(data().tempPkMoneyReward, 19 * 5);

    // A full day waits for its level-up; a day left before its end starts again from nothing.
    data().startLiveStream();
    EXPECT_EQ(saved("k.1"), "48,150,0,25");
    wallet().set(Exp, 24);
    data().startLiveStream();
    EXPECT_EQ(saved("k.1"), "48,150,0,0");
}

TEST_F(EconomyTest, TapsLiftTheStaminaWhichThenFallsEverFaster) {
    stamina().staminaValue = 98;
    data().tap();
    // A tap near the top stops at 100.
    EXPECT_EQ(stamina().staminaValue, 100);

    user().setLevel(2);
    stamina().staminaValue = 47.75f;
    data().tap();
    EXPECT_EQ(stamina().speed, -3);
    stream(1);
    // The tap lifted the stamina by 2.25 to 50 and set the fall to 3 a second. In the first second
    // that costs 3, and the growing speed 10.5 more; the tolerance covers stepping by frames.
    EXPECT_NEAR(stamina().staminaValue, 50 - 3 - 10.5, 0.2);
    stream(1.125f);
    // The remaining 36.5 or so are gone in another 1.125 s, and the value stops at 0.
    EXPECT_EQ(stamina().staminaValue, 0);
}

TEST_F(EconomyTest, ATapRollsForItsDiamondOnce) {
    tables().upgrades.back().BaseValue = 0.5f;
    int won = 0;
    for (int i = 0; i < 1000; ++i) won += data().tap();
    // With a chance of 0.5 the standard deviation is about 16, so 60 leaves ample room for luck.
    EXPECT_NEAR(won, 500, 60);
    // The wallet must agree with what each tap returned; rolling separately for the two would let
    // them drift apart.
    EXPECT_EQ(wallet().get(Diamond), won);
}

TEST_F(EconomyTest, EveryGuestComesOnceInEachThreeDraws) {
    for (int bag = 0; bag < 5; ++bag) {
        // Independent picks would repeat a guest in 7 of 9 groups of three. The groups line up
        // with the bags only because the test begins with a full one.
        EXPECT_EQ((std::set{nextColabChar(), nextColabChar(), nextColabChar()}).size(), 3u);
    }
}

TEST_F(EconomyTest, NoAmountIsNegativeAtLevel200) {
    for (const float roomBonus : {1e4f, 1e7f, 1e12f}) {
        room().SubBonus = room().totalTapIncomeFromOldRooms = roomBonus;
        startFrom("k.4.0;1;k.0.0;200;");
        stamina().staminaValue = 100;
        currentGame = Game::Bowling;
        const int passive = calcMoneyIncomePerSecondNonTap();
        // A bonus of 1e12 does not fit an int, so there the check asks only for more than 1e9.
        EXPECT_GT(passive, roomBonus > 1e9f ? 1e9f : roomBonus);
        for (const int amount : {data().moneyIncomePerSecond(), calcLevelUpMoneyReward(), calcLevelUpMoneyReward(1),
                                 calcLevelUpSubReward(), calcMiniGameSubReward(), calcDressUpMoneyReward(3),
                                 calcMiniGameMoneyReward(currentGame, 10), calcSubRewardIncreasement(200)}) {
            // An overflow in one of these formulas would show as a negative or far too small
            // amount.
            EXPECT_GE(amount, passive);
        }

        // One below the limit, so the next second of income would overflow unless the sum is
        // capped.
        wallet().set(Money, INT64_MAX - 1).set(Sub, INT64_MAX - 1);
        stream(10);
        EXPECT_EQ(wallet().get(Money), INT64_MAX);
        EXPECT_EQ(wallet().get(Sub), INT64_MAX);
        EXPECT_TRUE(user().dailyQuestGroup.hasClaimableQuest());
    }
}

}  // namespace
}  // namespace ringlight
