// The shop and the small popups that nothing in the game opens yet: they are opened here, and their buttons pressed.
#include "framework/views/ui_manager.h"
#include "game/tables/json_data.h"
#include "hub_fixture.h"
#include "screens/shop/ui_minor_popups.h"
#include "screens/shop/ui_scene_shop.h"

namespace ringlight {
namespace {

using playtest::centerOf;
using Shop = HubPlay;

// The balances are compared after each press, so the test depends on running its steps in this
// order: one claim that pays, then one that must not.
TEST_F(Shop, ListsTheCurrencyPacksHidesTheHudWhileOpenAndPaysItsDailyOfferOnceADay) {
    launch();
    player(4, 0, 0);
    openHub();
    uiManager().showPopup<UISceneShop>();
    game().wait(kSettle);
    EXPECT_FALSE(game().sees("UIHud"));
    EXPECT_EQ(game().text("packFirstPurchased/textValue01"), "50000");
    EXPECT_EQ(game().text("packFirstPurchased/textValue02"), "60");
    EXPECT_EQ(game().node("groupDiamond").children().size(), 3u);
    EXPECT_EQ(game().node("groupMoney").children().size(), 3u);
    // This pack shows 40 as its second value and 20 as its first, so a change to the
    // first-purchase halving shows up here.
    EXPECT_EQ(game().text("groupDiamond/poolCurrency[1]/textValue02"), "40");
    EXPECT_EQ(game().text("groupDiamond/poolCurrency[1]/textValue01"), "20") << "half, in whole numbers";

    game().click("dailyOffer/btnClaim");
    watchAd();
    EXPECT_EQ(wallet().get(Diamond), 25);
    EXPECT_TRUE(user().todayOfferClaimed.value());
    // The same press and ad are repeated on purpose: a second payment of 25 would bring the
    // balance to 50.
    game().click("dailyOffer/btnClaim");
    watchAd();
    EXPECT_EQ(wallet().get(Diamond), 25) << "once a day";

    game().click("UISceneShop/btnBack");
    // Closing takes a while, so the HUD is looked for only once the shop is gone.
    game().untilGone("UISceneShop");
    EXPECT_TRUE(game().sees("UIHud"));
}

TEST_F(Shop, TheSmallPopupsDoWhatTheirButtonsSay) {
    launch();
    player(4, 0, 0);
    openHub();

    int calls = 0;
    uiManager().showPopup<UIPopupInfo>().setData("Saved!", [&] { ++calls; });
    game().wait(kSettle);
    EXPECT_EQ(game().text("textMessage"), "Saved!");
    game().click("UIPopupInfo/btnOk");
    // This tap lands where the button stood, before the popup has been waited out, so a closing
    // popup that still answered would make calls 2.
    game().tap(centerOf(game().node("UIPopupInfo/btnOk")));
    game().untilGone("UIPopupInfo");
    EXPECT_EQ(calls, 1) << "the callback runs once";

    uiManager().showPopup<UIPopupBonus>();
    game().wait(kSettle);
    // Only a rise is checked, not its size, so the balance must be read before the claim.
    const std::int64_t before = wallet().get(Money);
    game().click("UIPopupBonus/btnClaimX3");
    watchAd();
    game().untilGone("UIPopupBonus");
    EXPECT_GT(wallet().get(Money), before);
    EXPECT_EQ(user().dailyQuestGroup.getQuestByIndex(1).handler.progressText(), "1/2") << "a gift is opened";

    uiManager().showPopup<UIPopupNotifUpgrade>();
    game().wait(kSettle);
    game().click("UIPopupNotifUpgrade/btnAction");
    game().untilMode(Game::Main);
    game().until("UISceneFurniture");
    EXPECT_TRUE(seen().tutFurniture.value());
    // Going back returns to the stream, which is where the next popup is opened.
    game().click("UISceneFurniture/btnBack");
    game().untilMode(Game::LiveStream);

    // This popup comes last because its button leaves the stream for the merge game.
    uiManager().showPopup<UIPopupNotifMerge>();
    game().wait(kSettle);
    game().click("UIPopupNotifMerge/btnAction");
    game().untilMode(Game::MergeMakeup);
}

}  // namespace
}  // namespace ringlight
