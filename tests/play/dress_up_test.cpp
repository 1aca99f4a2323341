// The dress-up quest: its score by the picks, its verdict in the player's language, its single payment, the ads of its
// odd turns, and its way back.
#include "framework/ads/ad_func.h"
#include "game/tables/json_data.h"
#include "game/text/localization.h"
#include "makeover_fixture.h"
#include "minigames/dress_up/room_dress_up.h"
#include "minigames/dress_up/scene_dress_up_complete.h"
#include "platform/stand_ins/stand_ins.h"

namespace ringlight {
namespace {

// One way to play the quest: which of the six turns get the requested item, and the score, stars
// and message that must follow.
struct Picks {
    const char* name;
    std::array<bool, 6> right;
    // The first four turns together give 8 points and the last two 2, so all six give 10.
    int score, stars;
    const char* message;
    const char* vietnamese;
};

class DressUp : public MakeoverPlay {
protected:
    void SetUp() override { startIn(Game::DressUp); }
    RoomDressUp& room() { return *game().node("RoomDressUp").get<RoomDressUp>(); }
};

class DressUpScores : public DressUp, public testing::WithParamInterface<Picks> {};

TEST_P(DressUpScores, TheRightPicksGiveTheStarsAndTheRewardPaidOnce) {
    const Picks picks = GetParam();
    // Read before playing, because finishing the quest moves the index on to the next one.
    const int questBefore = JsonData::currentDressUpQuestIdx;
    playtest::playDressUp(game(), picks.right);
    EXPECT_EQ(room().score(), picks.score);
    EXPECT_EQ(game().text("SceneDressUpComplete/textMessage"), picks.message);
    // The language changes while the verdict is on screen, so the same label must change its text
    // in place. English is put back before the claim.
    Localization::setCurrentLanguage("vie");
    EXPECT_EQ(game().text("SceneDressUpComplete/textMessage"), picks.vietnamese);
    Localization::setCurrentLanguage("eng");
    EXPECT_EQ(JsonData::currentDressUpQuestIdx, questBefore + 1);

    const std::int64_t money = wallet(Currency::Type::Money);
    listenForModes();
    game().click("SceneDressUpComplete/btnClaim");
    // The second press goes to the same spot right after the first. The wallet must still grow by
    // one reward, and only one change of mode may be asked for.
    game().tap(playtest::centerOf(game().node("SceneDressUpComplete/btnClaim")));
    EXPECT_EQ(wallet(Currency::Type::Money) - money, LogicGeneral::calcDressUpMoneyReward(picks.stars));
    EXPECT_EQ(asked, std::vector{Game::LiveStream});
    game().untilMode(Game::LiveStream);
}

// Scores of 10, 8, 2 and 0 give 3, 2, 1 and 1 stars: even six wrong picks are paid as one star.
INSTANTIATE_TEST_SUITE_P(
    Picks, DressUpScores,
    testing::Values(Picks{"AllRight", {true, true, true, true, true, true}, 10, 3, "Perfect!", "Hoàn hảo!"},
                    Picks{
                        "TheWeightyFourRight", {true, true, true, true, false, false}, 8, 2, "Excellent!", "Xuất sắc!"},
                    Picks{"OnlyTheLightTwoRight", {false, false, false, false, true, true}, 2, 1, "Good!", "Tốt!"},
                    Picks{"AllWrong", {false, false, false, false, false, false}, 0, 1, "Good!", "Tốt!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DressUp, TheRequestTypesOutWithoutItsTagsAndEndsWithThem) {
    const std::string full = Localization::Get(room().currentQuest->KeyDesc);
    const std::string plain = plainText(full);
    // If the request had no tags, the tagged and the plain text would be equal and the checks
    // below could not tell them apart.
    ASSERT_NE(plain, full) << "every request colours its theme";
    const auto request = [this] { return game().node("textRequest").get<Label>()->text(); };
    game().wait(1);
    EXPECT_FALSE(request().empty());
    EXPECT_LT(request().size(), plain.size());
    // Partway through, the label holds the beginning of the plain text, with no piece of a tag in
    // it.
    EXPECT_TRUE(plain.starts_with(request()));
    game().wait(SceneDressUp::kTypingSeconds);
    // When the typing is over the tagged text takes the place of the plain one, which brings in
    // the colours.
    EXPECT_EQ(request(), full);
}

TEST_F(DressUp, OddTurnsMarkTheRequestedItemWithAnAdAndARefusedAdLeavesTheTurnOpen) {
    // Turns count from 0, so the first one is even and neither side may carry the ad mark.
    game().until("btnLeft");
    game().wait(1);
    EXPECT_FALSE(game().sees("iconAdLeft"));
    EXPECT_FALSE(game().sees("iconAdRight"));
    game().click("btnLeft");
    ASSERT_TRUE(game().waitFor([this] { return room().currentTurnIndex == 1; }));

    game().until("btnLeft");
    game().wait(1);
    // Which side holds the requested item varies, so the test asks the room, and uses the answer
    // to choose the marked and the free button from here on.
    const bool requestedLeft = room().leftSelection[1];
    EXPECT_TRUE(game().sees(requestedLeft ? "iconAdLeft" : "iconAdRight"));
    EXPECT_FALSE(game().sees(requestedLeft ? "iconAdRight" : "iconAdLeft"));
    StandIns::behaviour().ads = StandIns::Ads::CloseEarly;
    game().click(requestedLeft ? "btnLeft" : "btnRight");
    game().wait(5);
    // The ad was closed early, so the pick does not count: the turn is still 1 and the buttons are
    // still there to press.
    EXPECT_EQ(room().currentTurnIndex, 1);
    EXPECT_TRUE(game().sees("btnLeft"));

    // Once the free side is taken, a press on the marked side asks for no ad.
    StandIns::behaviour().ads = StandIns::Ads::Fill;
    int adsShown = 0;
    // The hook that was there before is kept and called from the new one, so whatever listens to
    // ads goes on working while the test counts.
    const auto countAds = AdFunc::onAdShow;
    AdFunc::onAdShow = [&](AdType type) {
        adsShown += type == AdType::Reward;
        if (countAds) countAds(type);
    };
    game().click(requestedLeft ? "btnRight" : "btnLeft");
    // This lands on the marked side straight after the free side was clicked, when the turn is
    // already decided.
    game().tap(playtest::centerOf(game().node(requestedLeft ? "btnLeft" : "btnRight")));
    ASSERT_TRUE(game().waitFor([this] { return room().currentTurnIndex == 2; }));
    game().wait(5);
    // Put back before the test ends, because the counting hook refers to local variables.
    AdFunc::onAdShow = countAds;
    EXPECT_EQ(adsShown, 0);
    // The free side is the one that was not requested, so turn 1 is recorded as a wrong pick.
    EXPECT_FALSE(room().currentSkin[1]);
}

TEST_F(DressUp, BackAfterThreePicksPaysNothingAndKeepsTheQuest) {
    const int questBefore = JsonData::currentDressUpQuestIdx;
    const std::int64_t money = wallet(Currency::Type::Money);
    for (int turn = 0; turn < 3; ++turn) {
        game().until("btnLeft");
        // Takes the side that was not requested each time, so the odd turn in the middle needs no
        // ad.
        game().click(room().leftSelection[turn] ? "btnRight" : "btnLeft");
        // The index must move on before the next pass reads leftSelection for the following turn.
        ASSERT_TRUE(game().waitFor([&] { return room().currentTurnIndex > turn; }));
    }
    listenForModes();
    game().click("sceneDressUp/btnBack");
    EXPECT_EQ(asked, std::vector{Game::LiveStream});
    game().wait(2);
    EXPECT_EQ(wallet(Currency::Type::Money), money);
    EXPECT_EQ(JsonData::currentDressUpQuestIdx, questBefore);
}

// Does not build on DressUp, whose SetUp starts straight in the quest; here the quest must be
// reached through the stream.
class DressUpInvitation : public MakeoverPlay {};

TEST_F(DressUpInvitation, TheStreamsFirstInvitationLeadsToTheQuestItNamesAndBackToTheStream) {
    launch();
    finishSplash();
    GameData::instance->userGroup.setLevel(3);
    playNext(Game::Main);
    game().click("UISceneMenu/btnStartLiveStream");
    game().untilMode(Game::LiveStream);
    game().until("UIPopupComment/btnOk", 60);
    game().click("UIPopupComment/btnOk");
    game().untilMode(Game::DressUp);

    const RoomDressUp& room = *game().node("RoomDressUp").get<RoomDressUp>();
    // Makes sure that there is a quest first, since two empty ones would also compare equal.
    ASSERT_TRUE(GameData::instance->tutGroup.currentDressUpQuest);
    EXPECT_EQ(room.currentQuest, GameData::instance->tutGroup.currentDressUpQuest);
    playtest::playDressUp(game(), {true, true, true, true, true, true});
    const std::int64_t money = wallet(Currency::Type::Money);
    game().click("SceneDressUpComplete/btnClaim");
    EXPECT_EQ(wallet(Currency::Type::Money) - money, LogicGeneral::calcDressUpMoneyReward(3));
    game().untilMode(Game::LiveStream);
}

}  // namespace
}  // namespace ringlight
