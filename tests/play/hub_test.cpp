// The hub: which buttons the level opens, their red dots, and which popup a showing brings.
#include <fmt/format.h>

#include "engine/core/bus.h"
#include "game/game_events.h"
#include "hub_fixture.h"

namespace ringlight {
namespace {

using Hub = HubPlay;

// One row of the level test: the state to put in the save and the captions the hub must then show,
// joined by single spaces in the order furniture, task, upgrade.
struct Gates {
    int level;
    bool tutFurniture;
    /// The captions of the furniture, task and upgrade buttons.
    const char* captions;
};

// Joins the three captions so that one comparison covers them all and a failure prints the whole
// row, such as "FURNITURE TASK LEVEL 4".
std::string captions(playtest::Driver& game) {
    return fmt::format("{} {} {}", game.text("btnFurniture/textName"), game.text("btnTask/textName"),
                       game.text("btnUpgrade/textName"));
}

TEST_F(Hub, EachButtonOpensAtItsLevelAndTheShopStaysHidden) {
    const Gates cases[]{
        {1, false, "LEVEL 2 LEVEL 2 LEVEL 4"},
        {1, true, "FURNITURE LEVEL 2 LEVEL 4"},
        {3, false, "FURNITURE TASK LEVEL 4"},
        {4, false, "FURNITURE TASK UPGRADE"},
    };
    launch();
    player(1, 0, 0);
    openHub();
    // All rows share one launch. Each overwrites the level and the flag that the row before left,
    // so a row must set both; the second differs from the first only in its flag, which opens
    // furniture at level 1.
    for (const Gates& gates : cases) {
        user().setLevel(gates.level);
        seen().tutFurniture.setValue(gates.tutFurniture);
        seen().tutRate.setValue(true);
        game().play(Game::Main);
        game().untilMode(Game::Main);
        EXPECT_EQ(captions(game()), gates.captions) << gates.level;
        // A locked caption starts with the L of "LEVEL 2" and an open one with the F of
        // "FURNITURE", so the lock is expected in the first row alone.
        EXPECT_EQ(game().sees("btnFurniture/viewLocked"), gates.captions[0] == 'L') << gates.level;
        EXPECT_FALSE(game().sees("btnShop"));
    }
}

TEST_F(Hub, TheDotsShowWhatCanBeDoneAndFollowTheWallet) {
    launch();
    // Exactly the two prices, 1,600 money and 3 diamonds, so the dots are tested at their limit;
    // one less of each below must put them out.
    player(4, 1600, 3);
    openHub();
    EXPECT_TRUE(game().sees("btnFurniture/viewNotif")) << "the first piece costs 1,600";
    EXPECT_TRUE(game().sees("btnUpgrade/viewNotif")) << "the second upgrade costs 3";
    EXPECT_TRUE(game().sees("btnTask/viewNotif")) << "today's reward waits";

    wallet().set(Money, 1599).set(Diamond, 2);
    raise(EventRefreshMainNotif{});
    game().frame();
    EXPECT_FALSE(game().sees("btnFurniture/viewNotif"));
    EXPECT_FALSE(game().sees("btnUpgrade/viewNotif")) << "the free first upgrade is not counted";
}

TEST_F(Hub, AMilestoneToClaimComesBeforeTheRatingWhichComesOnALaterShowing) {
    launch();
    player(5, 0, 0, 500);
    openHub();
    EXPECT_TRUE(game().sees("UIPopupSubReward")) << "on the first showing";
    // Closes the popup without claiming, so the milestone is still there for the next showing.
    game().back();
    game().untilGone("UIPopupSubReward");

    // The trip through another mode makes the return a new showing of the hub.
    game().play(Game::Equip);
    game().untilMode(Game::Equip);
    game().play(Game::Main);
    game().untilMode(Game::Main);
    // Time for a popup to enter, without which the absence of the rating below would prove little.
    game().wait(kSettle);
    EXPECT_TRUE(game().sees("UIPopupSubReward")) << "still claimable, and it wins again";
    EXPECT_FALSE(game().sees("UIPopupRateUs"));
    // The claim takes two presses: the first opens the box and brings up the reward, the second
    // takes it. Only then can the rating have its turn.
    game().click("viewBlindBox/btnClaim");
    game().until("viewReward/btnClaim");
    game().click("viewReward/btnClaim");
    game().untilGone("UIPopupSubReward");

    game().play(Game::Equip);
    game().untilMode(Game::Equip);
    game().play(Game::Main);
    game().untilMode(Game::Main);
    EXPECT_TRUE(game().until("UIPopupRateUs").isActive());
}

}  // namespace
}  // namespace ringlight
