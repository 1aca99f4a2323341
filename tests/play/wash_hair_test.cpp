// The salon: washing her hair by the pointer, the wrong tool, and the ways out.
#include "engine/figure/figure.h"
#include "makeover_fixture.h"
#include "minigames/wash_hair/wash_hair_game.h"
#include "platform/stand_ins/stand_ins.h"

namespace ringlight {
namespace {

class WashHair : public MakeoverPlay {
protected:
    void SetUp() override { startIn(Game::WashHair); }

    // Looked up anew on each call, so it is right even after a test has moved to another mode and
    // back.
    WashHairBody& body() { return game().node("WashHairGame").get<WashHairGame>()->washed(); }
    Vec2 hair() { return playtest::centerOf(game().node("hairCollider")); }
    void dropOnHair(int tool) {
        game().drag(playtest::centerOf(game().node(fmt::format("WashHairGame/tools[{}]", tool))), hair());
    }
};

TEST_F(WashHair, IsWonByThePointerAndPaysOnceOnTheWayBackToTheStream) {
    playtest::playToolGame(game(), "hairCollider");
    EXPECT_TRUE(body().isComplete());
    // A finished wash can only be left through the claim, so the way back has to be gone by now.
    EXPECT_FALSE(game().sees("btnBack"));
    claimOnce(Game::WashHair);
    EXPECT_TRUE(GameData::instance->tutGroup.doneWashHair.value());
}

// Whatever sits on her hair comes off for the wash, and only there; what she wears on her face stays on.
TEST_F(WashHair, SheTakesOffWhatCoversHerHairForTheWashAlone) {
    constexpr int kTeamCap = 91;
    constexpr int kRoundSpecs = 89;
    const struct {
        int accessory;
        const char* slot;
        bool keptForTheWash;
    } cases[]{{kTeamCap, "accessoryHead", false}, {kRoundSpecs, "accessoryFace", true}};
    for (const auto& worn : cases) {
        SCOPED_TRACE(worn.slot);
        GameData::instance->userGroup.mainCharData.skinData.currentSkins.setValueAt(
            static_cast<int>(EquipItemType::Accessories), worn.accessory);
        // The stream comes first to prove that the accessory is really drawn on her; without it,
        // an empty slot in the wash could just mean that it was never worn.
        playNext(Game::LiveStream);
        EXPECT_NE(game().node("StreamerGame/playerAnimation").get<Figure>()->spriteIn(worn.slot), nullptr);
        playNext(Game::WashHair);
        // Compares two booleans: the cap must give false on both sides, the specs true on both.
        EXPECT_EQ(body().streamer().spriteIn(worn.slot) != nullptr, worn.keptForTheWash);
        EXPECT_NE(body().streamer().spriteIn("hairFront"), nullptr) << "her own hair shows";
    }
}

TEST_F(WashHair, EachToolReachesHerHairFromWhereAPlayerWouldHoldIt) {
    // In points of the screen from the middle of her hair: the shower above and to the right of her head, pouring
    // down; the shampoo on it; the dryer beside her cheek, blowing up.
    const struct {
        int tool;
        Vec2 fromHair;
    } holds[]{{2, {220, -300}}, {1, {0, 0}}, {2, {220, -300}}, {3, {300, 250}}};
    // The holds are in the order of the wash, tools 2, 1, 2, 3, and `step` counts those already
    // done: during the first, `currentStep` has to rise above 0, during the second above 1.
    for (int step = 0; const auto& hold : holds) {
        SCOPED_TRACE(step);
        game().press(playtest::centerOf(game().node(fmt::format("WashHairGame/tools[{}]", hold.tool))));
        game().move(hair() + hold.fromHair);
        // The pointer is still down here, since the tool works only for as long as it is held in
        // place.
        EXPECT_TRUE(game().waitFor([&] { return body().currentStep > step; }, 5));
        game().release();
        game().wait(1);
        ++step;
    }
    EXPECT_TRUE(body().isComplete());
}

TEST_F(WashHair, TheWrongToolIsMarkedAndSheComplainsAtMostOnceInAWhile) {
    constexpr int kDryer = 3;
    dropOnHair(kDryer);
    EXPECT_TRUE(game().sees("WashHairGame/tools[3]/viewNotMactched"));
    EXPECT_TRUE(game().sees("fxAngry"));
    const std::string_view sulking = body().streamer().currentAnimation();
    EXPECT_EQ(sulking, "angry");
    const Node& mark = game().node("fxAngry");
    game().wait(1);
    EXPECT_NEAR(mark.scale.x, 1, 0.01f) << "the angry mark stays up a while";
    // With the second waited above this makes 2.05 seconds, just past the two that the mark lasts.
    game().wait(1.05f);
    EXPECT_NEAR(mark.scale.x, 0, 0.01f) << "and is gone two seconds after the complaint";

    game().wait(0.45f);
    EXPECT_FALSE(game().sees("viewNotMactched"));
    body().streamer().setAnimation(0, "sad_idle", true);
    dropOnHair(kDryer);
    game().wait(0.5f);
    dropOnHair(kDryer);
    EXPECT_TRUE(game().sees("WashHairGame/tools[3]/viewNotMactched"));
    // Three wrong drops by now, and none has counted as a step or as a use of a tool.
    EXPECT_EQ(body().currentStep, 0);
    EXPECT_EQ(body().useToolCount, 0);
}

TEST_F(WashHair, ASkipNeedsAnAdThatPaysThenFinishesAtOnce) {
    const std::int64_t money = wallet(Currency::Type::Money);
    StandIns::behaviour().ads = StandIns::Ads::CloseEarly;
    game().click("btnSkip");
    game().wait(3);
    EXPECT_FALSE(body().isComplete());
    EXPECT_FALSE(game().sees("UIPopupMiniGameReward"));

    StandIns::behaviour().ads = StandIns::Ads::Fill;
    game().click("btnSkip");
    ASSERT_TRUE(game().waitFor([this] { return body().isComplete(); }, 10));
    EXPECT_FALSE(game().sees("btnSkip"));
    // The claim button is held back: still absent after 1.5 seconds, it must come within one more.
    game().wait(1.5f);
    EXPECT_FALSE(game().sees("btnClaim"));
    game().until("btnClaim", 1);
    // Nothing is left behind the popup to go back to: only a claim closes it.
    game().back();
    game().wait(1);
    EXPECT_TRUE(game().sees("UIPopupMiniGameReward/btnClaim"));
    // Measured from before the first skip, so neither ad, nor the finish, nor the back key has
    // paid anything.
    EXPECT_EQ(wallet(Currency::Type::Money), money);
    claimOnce(Game::WashHair);
}

TEST_F(WashHair, TheDoubleClaimPaysTwiceForAWatchedAdAndNothingForARefusedOne) {
    game().click("btnSkip");
    game().until("UIPopupMiniGameReward/btnClaimX2", 15);
    // Taken once the popup is open and before either claim, so that the differences below hold the
    // claim's pay alone.
    const std::int64_t money = wallet(Currency::Type::Money);
    const std::int64_t subs = wallet(Currency::Type::Sub);
    StandIns::behaviour().ads = StandIns::Ads::CloseEarly;
    game().click("UIPopupMiniGameReward/btnClaimX2");
    game().wait(5);
    EXPECT_TRUE(game().sees("UIPopupMiniGameReward/btnClaimX2"));
    EXPECT_EQ(wallet(Currency::Type::Money), money);

    StandIns::behaviour().ads = StandIns::Ads::Fill;
    listenForModes();
    game().click("UIPopupMiniGameReward/btnClaimX2");
    // Waits for any change, not for the right sum, so that a wrong amount fails below with its
    // figures: for a single reward of 50 the difference must be 100.
    ASSERT_TRUE(game().waitFor([&] { return wallet(Currency::Type::Money) != money; }, 10));
    EXPECT_EQ(wallet(Currency::Type::Money) - money, 2 * LogicGeneral::calcMiniGameMoneyReward(Game::WashHair, 1));
    EXPECT_EQ(wallet(Currency::Type::Sub) - subs, 2 * LogicGeneral::calcMiniGameSubReward());
    // Equality with a list of one also rules out a second request for a mode.
    EXPECT_EQ(asked, std::vector{Game::LiveStream});
}

TEST_F(WashHair, TheHandPointsFromTheShowerToHerHairUntilATool) {
    game().wait(1);
    ASSERT_TRUE(game().sees("UIViewSoftTutorial/poolHand"));
    // A tap away from the tools must not dismiss the hand.
    game().tap({540, 1200});
    game().wait(1);
    EXPECT_TRUE(game().sees("UIViewSoftTutorial/poolHand"));
    // Pressed without letting go, which shows that the hand leaves when a tool is taken up, not
    // when it is dropped.
    game().press(playtest::centerOf(game().node("WashHairGame/tools[2]")));
    game().wait(0.2f);
    EXPECT_FALSE(game().sees("UIViewSoftTutorial/poolHand"));
    game().release();
}

TEST_F(WashHair, BackReturnsToTheStreamWithNothingPaid) {
    const std::int64_t money = wallet(Currency::Type::Money);
    listenForModes();
    game().click("btnBack");
    EXPECT_EQ(asked, std::vector{Game::LiveStream});
    // Gives a late payment time to show before the wallet is compared.
    game().wait(2);
    EXPECT_EQ(wallet(Currency::Type::Money), money);
    EXPECT_FALSE(GameData::instance->tutGroup.doneWashHair.value());
}

}  // namespace
}  // namespace ringlight
