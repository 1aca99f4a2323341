// The furniture screen, played by the pointer: the chapter's room furnished to its last piece, the income it adds,
// a piece the wallet cannot pay, the ways back to the hub and to the stream, and the room after a restart.
#include "engine/core/bus.h"
#include "game/game_events.h"
#include "hub_fixture.h"

namespace ringlight {
namespace {

using Furniture = HubPlay;

/// What chapter 1's six pieces cost together.
constexpr int kFirstRoomCost = 1600 + 3000 + 5100 + 7200 + 10000 + 14000;

int furnitureLevel(int id) {
    return data().furnitureGroup.getFurnitureById(id)->level();
}

TEST_F(Furniture, TheRoomIsFurnishedToItsLastPieceAndEveryPieceRaisesTheIncomeAndOutlivesARestart) {
    inEarlierRun([this] {
        launch();
        player(2, kFirstRoomCost + 50, 0);
        openHub();
        int income = data().moneyIncomePerSecond();
        game().click("btnFurniture/myButton");
        game().untilGone("UISceneMenu");
        EXPECT_FALSE(game().sees("playerAnimation")) << "the room is left to itself";
        for (int piece = 0; piece < 6; ++piece) {
            EXPECT_TRUE(game().sees("poolHand")) << piece;
            game().click("UISceneFurniture/btnUpgrade");
            game().wait(kSettle);
            EXPECT_GT(data().moneyIncomePerSecond(), income) << piece;
            income = data().moneyIncomePerSecond();
        }
        EXPECT_EQ(wallet().get(Money), 50);
        EXPECT_FALSE(game().sees("viewUpgrade"));
        EXPECT_TRUE(game().sees("noteFull"));
        EXPECT_TRUE(game().sees("fxFullUpgrade"));
        EXPECT_EQ(user().dailyQuestGroup.getQuestByIndex(3).handler.progressText(), "2/2")
            << "buying furniture counts for the day's quest";

        game().click("UISceneFurniture/btnBack");
        game().until("UISceneMenu");
        EXPECT_TRUE(game().sees("playerAnimation"));
    });

    launch();
    EXPECT_EQ(furnitureLevel(1), 3);
    EXPECT_EQ(furnitureLevel(2), 3);
    EXPECT_EQ(wallet().get(Money), 50);
    openHub();
    game().click("btnFurniture/myButton");
    game().wait(kSettle);
    EXPECT_TRUE(game().sees("noteFull"));
    EXPECT_FALSE(game().sees("fxFullUpgrade")) << "the burst is for the moment of the last purchase";
}

TEST_F(Furniture, APieceThatCannotBePaidIsNotSoldAndTheStreamsWayInLeadsBackToTheStream) {
    launch();
    player(2, 1599, 0);
    openHub();
    EXPECT_FALSE(game().sees("btnFurniture/viewNotif"));
    ringlight::raise(EventPlayGame{Game::Main, PendingScene::UISceneFurniture, true});
    game().untilMode(Game::Main);
    ASSERT_TRUE(game().sees("UISceneFurniture"));
    EXPECT_FALSE(game().sees("poolHand"));
    game().click("UISceneFurniture/btnUpgrade");
    EXPECT_EQ(wallet().get(Money), 1599);
    EXPECT_EQ(furnitureLevel(1), 0);

    game().click("UISceneFurniture/btnBack");
    game().untilMode(Game::LiveStream);
}

}  // namespace
}  // namespace ringlight
