// The upgrade popup, played by the pointer: the free first upgrade with its hand, a paid one, a row that the wallet
// cannot pay, and the levels and the wallet after a restart.
#include "hub_fixture.h"

namespace ringlight {
namespace {

using Upgrades = HubPlay;

// Buys upgrades in the popup and compares prices, levels and diamonds, before and after a restart.
// The rows of upgradeLevel() count from 0 and those on screen from 1, so poolItems[1] is row 0.
// The first row is offered free only while nothing has been bought, and any purchase ends the
// offer.
int upgradeLevel(int row) {
    return user().upgradeGroup.getByIndex<UpgradeGroupItem>(row).level.value();
}

TEST_F(Upgrades, TheFirstIsFreeOnceThenEachCostsItsPriceAndEveryPurchaseOutlivesARestart) {
    inEarlierRun([this] {
        launch();
        player(4, 0, 20);
        openHub();
        game().click("btnUpgrade/myButton");
        game().wait(1);
        EXPECT_EQ(game().text("poolItems[1]/textPrice"), "0");
        EXPECT_TRUE(game().sees("poolHand")) << "the free upgrade is pointed out";

        game().click("poolItems[1]/btnUpgrade");
        EXPECT_EQ(wallet().get(Diamond), 20);
        EXPECT_EQ(upgradeLevel(0), 1);
        EXPECT_EQ(game().text("poolItems[1]/textPrice"), "7") << "free no more: 4 and 3 a level";
        EXPECT_EQ(game().text("poolItems[1]/textValue"), "+5%");

        game().click("poolItems[2]/btnUpgrade");
        // The second row costs 3 at level 0, so 20 becomes 17. The free offer did not extend to
        // it.
        EXPECT_EQ(wallet().get(Diamond), 17);
        EXPECT_EQ(upgradeLevel(1), 1);
        EXPECT_EQ(game().text("poolItems[2]/textValue"), "+15%");
        EXPECT_EQ(game().text("poolItems[2]/textPrice"), "5");

        game().click("poolItems[4]/btnUpgrade");
        EXPECT_EQ(wallet().get(Diamond), 17) << "25 diamonds cannot be paid with 17";
        EXPECT_EQ(upgradeLevel(3), 0);
    });

    launch();
    EXPECT_EQ(wallet().get(Diamond), 17);
    EXPECT_EQ(upgradeLevel(0), 1);
    EXPECT_EQ(upgradeLevel(1), 1);
    openHub();
    game().click("btnUpgrade/myButton");
    game().wait(1);
    // Still 4 + 3 × 1, as both the level and the spent offer were saved.
    EXPECT_EQ(game().text("poolItems[1]/textPrice"), "7");
    EXPECT_FALSE(game().sees("poolHand"));
    game().click("UIPopupUpgrade/btnBack");
    game().untilGone("UIPopupUpgrade");
}

TEST_F(Upgrades, AfterAnotherUpgradeTheFirstCostsItsPriceAndTheButtonFollowsTheWallet) {
    launch();
    // Five diamonds pay for the second row at 3 and leave 2, too few for the first row once it is
    // no longer free.
    player(4, 0, 5);
    openHub();
    game().click("btnUpgrade/myButton");
    game().wait(1);
    game().click("poolItems[2]/btnUpgrade");
    EXPECT_EQ(wallet().get(Diamond), 2);
    // The price at level 0, with no level to add 3 for. The purchase of another row was enough to
    // end the offer.
    EXPECT_EQ(game().text("poolItems[1]/textPrice"), "4");
    game().click("poolItems[1]/btnUpgrade");
    // The click on the row that costs 4 takes nothing from the 2 diamonds and leaves its level at
    // 0.
    EXPECT_EQ(wallet().get(Diamond), 2);
    EXPECT_EQ(upgradeLevel(0), 0);
}

}  // namespace
}  // namespace ringlight
