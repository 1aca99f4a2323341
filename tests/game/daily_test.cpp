/*
 * Runs the reward calendar and the daily quests across changes of day, with the wall clock moved
 * and the game restarted to stand for time away. startFrom loads a save of key;value; pairs, and
 * pairs appended to a stored save replace its earlier ones. finishSlot counts the first slot up to
 * its present target, after which a claim pays and moves the slot on. The accessors look their
 * objects up on each call, so they can be used again after a restart.
 */
#include <gmock/gmock.h>

#include "support/game_state.h"

namespace ringlight {
namespace {

constexpr int kHour = 3600;

class DailyTest : public GameStateTest {
protected:
    // With k.4.21 at 1 the opening story counts as played, so no starting money is given and the
    // wallet begins at 0, as the sums below expect.
    DailyTest() { startFrom("k.4.21;1;"); }

    static DailyRewardGroup& calendar() { return user().dailyRewardGroup; }
    static DailyQuestGroup& quests() { return user().dailyQuestGroup; }
    static MyQuest& slot() { return quests().getQuestByIndex(0); }
    static void finishSlot() { data().increase(slot().data->QuestType, slot().handler.targetValue); }
};

TEST_F(DailyTest, TheDayChangesOnceAcrossARestartHoweverLongTheAbsence) {
    calendar().claim();
    user().todayOfferClaimed.setValue(true);
    finishSlot();
    quests().claim(slot());
    data().increase(slot().data->QuestType, 1);

    WallClock::advance(23 * kHour);
    restart();
    // After 23 hours it is still the same day: the reward stays claimed, and the slot keeps its
    // second tier and its count of 1.
    EXPECT_FALSE(calendar().claim());
    EXPECT_EQ(slot().questIdx, 1);
    EXPECT_EQ(slot().handler.progressText(), fmt::format("1/{}", slot().data->Target[1]));

    WallClock::advance(100 * kHour);
    restart();
    EXPECT_TRUE(calendar().hasClaimableReward());
    // 123 hours have passed in all, yet the calendar has moved on by one day, not five.
    EXPECT_EQ(saved("k.0.9.0"), "1");
    EXPECT_FALSE(user().todayOfferClaimed.value());
    EXPECT_EQ(slot().handler.progressText(), fmt::format("0/{}", slot().data->Target[0]));
    EXPECT_EQ(data().newDayCD.secondsRemaining(), 24 * kHour);
}

TEST_F(DailyTest, OneLaunchWithTheClockFarAheadHoldsTheNextDayBackByOneDayAtMost) {
    using namespace std::chrono_literals;
    const WallClock::TimePoint today = WallClock::now();
    WallClock::set(std::chrono::local_days(2099y / 1 / 5) + 10h);
    restart();
    EXPECT_TRUE(calendar().claim());
    data().save();

    WallClock::set(today + 1h);
    restart();
    EXPECT_FALSE(calendar().hasClaimableReward()) << "a clock set back still makes her wait";
    // The stored time now lies decades ahead, but the wait is cut to 24 hours instead of lasting
    // until then.
    EXPECT_EQ(data().newDayCD.secondsRemaining(), 24 * kHour);
    // As the first change of a stream or a trip to the background would.
    data().save();
    WallClock::advance(24 * kHour);
    restart();
    EXPECT_TRUE(calendar().hasClaimableReward());
}

TEST_F(DailyTest, AQuestStoredInTwoSlotsStaysInTheFirstAndTheLaterTakesTheNearestFreeOneFromNothing) {
    data().save();
    // Both money slots counted 17,670, and the later live slot had been claimed.
    startFrom(Preferences::instance().getString("g") +
              "k.0.10.1;1,3,3,4,5,1;k.0.10.0.1.0.1;17670;k.0.10.0.2.0.1;17670;k.0.10.0.5.0.1;2;k.0.10.0.5.1;1;");
    data().save();
    // Slots 0 and 1 keep quests 1 and 3. Slot 2 takes 2, the nearest free quest; with that gone,
    // the nearest left for slot 5 is 6.
    EXPECT_EQ(saved("k.0.10.1"), "1,3,2,4,5,6");
    const MyQuest& kept = quests().getQuestByIndex(1);
    // The stored 17,670 is shown no higher than the target.
    EXPECT_EQ(kept.handler.progressText(), "10000/10000");
    for (const int moved : {2, 5}) {
        const MyQuest& slot = quests().getQuestByIndex(moved);
        EXPECT_EQ(slot.handler.progressText(), fmt::format("0/{}", slot.data->Target[0])) << "slot " << moved;
        EXPECT_FALSE(slot.isClaimed()) << "slot " << moved;
    }
    EXPECT_EQ(quests().getQuestByIndex(2).data->Id, 2);
    restart();
    EXPECT_EQ(quests().getQuestByIndex(2).handler.progressText(), "0/2") << "as committed";
}

TEST_F(DailyTest, ASlotLeftOnAQuestWhoseTiersAreAllClaimedMovesOnFromNothingForItCouldPayNothing) {
    data().save();
    // Another slot on the live quest had claimed its third tier; this one had counted to that tier's target.
    const std::string save = Preferences::instance().getString("g") + "k.0.10.2;3;k.0.10.0.0.0.1;10;";
    startFrom(save);
    EXPECT_EQ(slot().data->Id, 7) << "the first quest in no slot";
    EXPECT_EQ(slot().handler.progressText(), "0/15");
    EXPECT_FALSE(quests().hasClaimableQuest());

    // With every other quest in use or spent, it stays claimed, as after its own last claim.
    startFrom(save + "k.0.10.2;3,3,3,3,3,3,2,2,2;");
    // The added list counts claimed tiers by quest: three for each of 1 to 6 and two for 7 to 9,
    // so no spare quest is left to move on to.
    EXPECT_TRUE(slot().isClaimed());
    EXPECT_FALSE(quests().hasClaimableQuest());
}

TEST_F(DailyTest, ProgressBelowNothingIsDamageAndStartsFromNothing) {
    data().save();
    startFrom(Preferences::instance().getString("g") + "k.0.10.0.0.0.1;-50;");
    EXPECT_EQ(slot().handler.progressText(), fmt::format("0/{}", slot().handler.targetValue));
    EXPECT_EQ(slot().handler.progress(), 0);
    // From 0 the full target completes the slot; added to -50 it would end 50 short, and the claim
    // would fail.
    finishSlot();
    EXPECT_TRUE(quests().claim(slot()));
}

TEST_F(DailyTest, ASlotHeldWhileTheDayChangesDuringPlayPaysNothing) {
    finishSlot();
    MyQuest& yesterdays = slot();
    // This changes the day inside a running game, after the reference to the finished slot was
    // taken.
    TimerManager::instance.onUpdate(24 * kHour);
    EXPECT_FALSE(quests().claim(yesterdays));
    EXPECT_FALSE(quests().hasClaimableQuest());
    EXPECT_EQ(wallet().sum(), 0);
}

TEST_F(DailyTest, TheCalendarWaitsForEachClaimAndComesRound) {
    for (int day = 0; day < 8; ++day) {
        EXPECT_TRUE(calendar().claim());
        data().onNewDay();
        // The second change of day finds a reward unclaimed and must not skip it. Eight claims
        // thus cover the seven days and the first again, which is why 2000 is added twice.
        data().onNewDay();
    }
    EXPECT_EQ(wallet().get(Money), 2000 + 5000 + 8000 + 2000);
    EXPECT_EQ(wallet().get(Diamond), 5 + 10 + 15 + 30);
}

TEST_F(DailyTest, ASlotClimbsItsTiersTakesTheSpareQuestsAndThenStaysClaimed) {
    EXPECT_FALSE(quests().claim(slot()));

    std::vector<std::pair<int, int>> shown;
    int diamonds = 0;
    do {
        shown.emplace_back(slot().data->Id, slot().questIdx);
        diamonds += slot().data->DiamondReward.at(slot().questIdx);
        // The ninth pass ends the loop: claim returns false when no tier or spare quest follows,
        // although the diamonds of that pass are part of the sum compared below.
        finishSlot();
    } while (quests().claim(slot()));
    // Quests 2 to 6 sit in the other slots, so the spares after quest 1 are 7, 8 and 9.
    EXPECT_EQ(shown, (decltype(shown){{1, 0}, {1, 1}, {1, 2}, {7, 0}, {7, 1}, {8, 0}, {8, 1}, {9, 0}, {9, 1}}));

    restart();
    EXPECT_TRUE(slot().isClaimed());
    EXPECT_FALSE(quests().claim(slot()));
    EXPECT_EQ(wallet().get(Diamond), diamonds);
}

}  // namespace
}  // namespace ringlight
