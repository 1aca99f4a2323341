// The subscriber milestones, played by the pointer: the bar, a chain of two claims, one of them doubled by an ad,
// the items that they queue for the merge board, and a table row that names an item the game does not have.
#include <fmt/format.h>

#include "framework/controls/my_button.h"
#include "framework/util/extends.h"
#include "game/tables/json_data.h"
#include "hub_fixture.h"
#include "platform/stand_ins/stand_ins.h"
#include "screens/rewards/sub_reward_bar.h"

namespace ringlight {
namespace {

using SubRewards = HubPlay;

// Plays the milestones from the popup to the wallet, the queue of merge items and the saved claim
// level. Rewards and queue name an item by its position in the merge table, which itemPosition()
// finds by icon; an unknown icon gives the position past the end. Tests set the subscribers first
// and then open the hub, where a reached milestone opens the popup by itself. The claim level
// counts the milestones already paid, so it is also the index of the next one.
int itemPosition(std::string_view icon) {
    const auto& items = JsonData::instance->mergeItems;
    return static_cast<int>(std::ranges::find(items, icon, &MergeItemData::Icon) - items.begin());
}

/// The queued merge items, in slot order.
std::vector<int> queuedItems() {
    std::vector<int> queued;
    // A negative value marks an empty slot and is left out.
    for (const std::int64_t item : user().mergeGameGroup.rewardItems.listValues()) {
        if (item >= 0) queued.push_back(static_cast<int>(item));
    }
    return queued;
}

TEST(SubRewardBar, ClimbsToEachRowAndBeyondTheLast) {
    const int counts[]{100, 500};
    // Below the first row the climb is even: 50 of 100 gives half of 365. Between the rows it is
    // not, as 300 lies halfway from 100 to 500 but is only 107.5 up of the 290 to the second row.
    // Beyond the last row the bar goes on climbing.
    const std::pair<float, float> cases[]{{0, 0}, {50, 182.5f}, {100, 365}, {300, 472.5f}, {500, 655}, {1000, 1085}};
    for (const auto& [subscribers, height] : cases) {
        EXPECT_FLOAT_EQ(subToProgress(counts, subscribers), height) << subscribers;
    }
    // With no rows there is nothing to measure against, and the height stays 0.
    EXPECT_FLOAT_EQ(subToProgress({}, 10), 0);
}

TEST_F(SubRewards, TwoMilestonesChainOneDoubledAndTheirItemsWaitForTheMergeBoardAfterARestart) {
    inEarlierRun([&] {
        launch();
        const int top = itemPosition("icon_top_27");
        player(4, 0, 0, 9000);
        // Two milestones count as claimed, so the third comes next. With 9000 subscribers the
        // third and fourth are reached and the fifth is not, which makes a chain of exactly two.
        user().setSubClaimLevelValue(2);
        data().save();
        openHub();
        ASSERT_TRUE(game().sees("UIPopupSubReward"));

        // The top alone: the plain claim.
        game().click("viewBlindBox/btnClaim");
        game().until("viewReward/btnClaim");
        game().click("viewReward/btnClaim");
        EXPECT_EQ(user().subClaimLevelValue(), 3);
        EXPECT_EQ(queuedItems(), std::vector{top});

        // The next milestone follows in the same popup; an ad doubles all of it.
        game().click("viewBlindBox/btnClaim");
        game().until("viewReward/btnClaimX2");
        game().click("viewReward/btnClaimX2");
        watchAd();
        game().untilGone("UIPopupSubReward");
        // The sums also show that the third milestone paid no money or diamonds, since all there
        // is comes from the doubled fourth.
        EXPECT_EQ(wallet().get(Money), 2 * 21000);
        EXPECT_EQ(wallet().get(Diamond), 2 * 5);
        EXPECT_TRUE(game().sees("poolHand")) << "the first time, a hand shows where the milestones are";
    });

    launch();
    // Looked up again, as this run has loaded its own tables.
    const int top = itemPosition("icon_top_27");
    const int shoe = itemPosition("icon_shoe_28");
    EXPECT_EQ(user().subClaimLevelValue(), 4);
    EXPECT_EQ(wallet().get(Money), 2 * 21000);
    // The plain claim queued the top once and the doubled one queued the shoe twice, in the order
    // of the claims.
    EXPECT_EQ(queuedItems(), (std::vector{top, shoe, shoe}));
    openHub();
    EXPECT_FALSE(game().sees("UIPopupSubReward")) << "nothing is left to claim";
    game().click("viewSub");
    game().until("UIPopupSubReward");
    game().wait(1);
    EXPECT_TRUE(game().node("UIPopupSubReward/btnBack").get<MyButton>()->interactable())
        << "once the tree has scrolled";
    game().click("UIPopupSubReward/btnBack");
    game().untilGone("UIPopupSubReward");

    game().click("btnMergeMakeup");
    game().untilMode(Game::MergeMakeup);
    game().wait(1);
    EXPECT_EQ(queuedItems(), (std::vector{shoe, shoe})) << "the top has found its place on the board of tops";
}

TEST_F(SubRewards, TheBoxPopsOpenAudiblyAndTheClaimedCoinsJingleOnTheirWayToThePurse) {
    launch();
    const SubReward& first = JsonData::instance->subRw.front();
    // Without cash in the reward no coins would fly, and the sound could not be tested.
    ASSERT_GT(first.RwCash, 0);
    // Exactly the needed number of subscribers, so the limit itself already counts as reached.
    player(2, 0, 0, first.SubCount);
    openHub();

    game().click("viewBlindBox/btnClaim");
    EXPECT_TRUE(game().waitFor([] { return hears("Gift_open"); }, 1));
    game().until("viewReward/btnClaim");
    // Checked before the claim, so that the jingle heard below can only come from it.
    EXPECT_FALSE(hears("Coins_burst"));
    game().click("viewReward/btnClaim");
    EXPECT_TRUE(game().waitFor([] { return hears("Coins_burst"); }, 1));
}

TEST_F(SubRewards, AnItemThatTheGameLacksIsPassedOverAndTheRestIsPaid) {
    launch();
    SubReward& first = JsonData::instance->subRw.front();
    const int shoe = itemPosition("icon_shoe_28");
    // The table is changed after the launch that loads it and before the hub reads it. No item has
    // the position -1, while the shoe is a real one.
    first.RwItemArr = {-1, shoe};
    player(2, 0, 0, first.SubCount);
    openHub();

    game().click("viewBlindBox/btnClaim");
    game().until("viewReward/btnClaim");
    // The first entry shown is the cash, so the missing item leaves no blank entry before it.
    EXPECT_EQ(game().text("viewReward/items/textQuantity"), fmt::format("x{}", Extends::toKMB(first.RwCash)));
    game().click("viewReward/btnClaim");
    game().untilGone("UIPopupSubReward");
    EXPECT_EQ(wallet().get(Money), first.RwCash);
    EXPECT_EQ(queuedItems(), std::vector{shoe});
    // The milestone counts as claimed in spite of the missing item, so it cannot come back or
    // block the next.
    EXPECT_EQ(user().subClaimLevelValue(), 1);
}

TEST_F(SubRewards, AnAdClosedBeforeItsEndPaysNothingAndThePlainClaimStillPaysOnce) {
    launch();
    const SubReward& first = JsonData::instance->subRw.front();
    player(2, 0, 0, first.SubCount);
    openHub();
    game().click("viewBlindBox/btnClaim");
    game().until("viewReward/btnClaim");

    // Set only now, so that just this ad ends early.
    StandIns::behaviour().ads = StandIns::Ads::CloseEarly;
    game().click("viewReward/btnClaimX2");
    watchAd();
    EXPECT_EQ(wallet().get(Money), 0);
    EXPECT_TRUE(game().sees("viewReward/btnClaim"));

    game().click("viewReward/btnClaim");
    game().untilGone("UIPopupSubReward");
    // One single payment: nothing from the broken-off ad is added or doubled.
    EXPECT_EQ(wallet().get(Money), first.RwCash);
    EXPECT_EQ(user().subClaimLevelValue(), 1);
}

}  // namespace
}  // namespace ringlight
