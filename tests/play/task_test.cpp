// The task popup, played by the pointer: today's reward and a quest tier claimed once each, the next day met with
// the clock, and a new day that begins while the popup is open.
#include "hub_fixture.h"

namespace ringlight {
namespace {

using Tasks = HubPlay;

// Plays the daily rewards and quests through the task popup and compares the wallet, the badges
// and the texts. Cells and quest slots are numbered from 1 on screen, while the saved calendar and
// quest lists count from 0. A new day is reached in two ways: by a launch with a later clock, and
// by letting the day's countdown run out under an open popup.
DailyRewardGroup& calendar() {
    return user().dailyRewardGroup;
}

// The hub must be open. The wait gives the popup time to appear before the pointer goes on.
void openTasks(playtest::Driver& game) {
    game.click("btnTask/myButton");
    game.wait(1);
}

TEST_F(Tasks, TodaysRewardAndAQuestTierPayOnceAndTheNextDayBringsTheNextReward) {
    inEarlierRun([this] {
        launch();
        player(2, 0, 0);
        // Added after player() has set the wallet to nothing, so it counts as earned today and
        // just fills the first tier.
        wallet().add(Money, 10000);
        openHub();
        EXPECT_TRUE(game().sees("btnTask/viewNotif"));
        openTasks(game());
        EXPECT_FLOAT_EQ(game().node("btnTabDailyTask").size().x, 210) << "the task tab is chosen";
        EXPECT_FLOAT_EQ(game().node("btnTabDailyReward").size().x, 175);
        EXPECT_EQ(game().text("poolItems[1]/textQuestName"), "Earn 10000 money") << "a claimable quest leads";

        game().click("poolItems[1]/btnClaim");
        EXPECT_EQ(wallet().get(Diamond), 1);
        EXPECT_EQ(game().text("poolItems[1]/textQuestName"), "Earn 250000 money") << "the slot climbs a tier";
        EXPECT_FALSE(game().sees("dailyTaskView/btnClaim"));

        game().click("btnTabDailyReward/myButton");
        game().wait(kSettle);
        // The second cell is tomorrow's, so a click on it must change nothing.
        game().click("poolItemNormal[2]/myButton");
        EXPECT_EQ(wallet().get(Money), 10000) << "only today's cell pays";
        game().click("poolItemNormal[1]/myButton");
        // The second click on the same cell must not pay again: 10000 and one reward of 2000 make
        // 12000.
        game().click("poolItemNormal[1]/myButton");
        EXPECT_EQ(wallet().get(Money), 12000) << "once";
        EXPECT_TRUE(game().sees("poolItemNormal[1]/viewClaimed"));
        EXPECT_FALSE(game().sees("btnTabDailyReward/notif"));
        game().click("UIPopupTask/btnBack");
        game().untilGone("UIPopupTask");
        EXPECT_FALSE(game().sees("btnTask/viewNotif"));
    });

    // Set before the launch, so that the game starts in the next day and has to notice it from the
    // save.
    options.now = playtest::parseTime("2027-01-06T10:30");
    launch();
    EXPECT_EQ(wallet().get(Money), 12000);
    EXPECT_EQ(wallet().get(Diamond), 1);
    EXPECT_EQ(calendar().currentRewardIdx.value(), 1);
    openHub();
    openTasks(game());
    EXPECT_EQ(game().text("poolItems[1]/textQuestName"), "Stream for 2 minutes") << "the quests start again";
    game().click("btnTabDailyReward/myButton");
    game().wait(kSettle);
    EXPECT_TRUE(game().sees("poolItemNormal[1]/viewClaimed"));
    game().click("poolItemNormal[2]/myButton");
    // One diamond from yesterday's quest and five from the second cell.
    EXPECT_EQ(wallet().get(Diamond), 1 + 5);
}

TEST_F(Tasks, ANewDayThatBeginsWhileThePopupIsOpenRefillsItAndItsOldQuestsCannotBeClaimed) {
    launch();
    player(2, 0, 0);
    wallet().add(Money, 10000);
    openHub();
    openTasks(game());
    ASSERT_TRUE(game().sees("dailyTaskView/btnClaim"));
    // Kept only to compare addresses: the new day puts other quest objects in place, so the old
    // one is not read again.
    MyQuest& before = user().dailyQuestGroup.getQuestByIndex(0);

    // Restarts the countdown to the next day with one second left, and the two seconds of waiting
    // take it past zero.
    data().newDayCD.startCD(1);
    game().wait(2);
    EXPECT_NE(&user().dailyQuestGroup.getQuestByIndex(0), &before);
    EXPECT_FALSE(game().sees("dailyTaskView/btnClaim")) << "the new day's quests are only beginning";
    EXPECT_EQ(game().text("poolItems[1]/textProgress"), "0/2");
    // The quest that was ready but not claimed is lost with its day and pays nothing.
    EXPECT_EQ(wallet().get(Diamond), 0);
}

}  // namespace
}  // namespace ringlight
