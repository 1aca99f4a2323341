// The ads layer against the stand-ins, as a player meets it.
#include <thread>

#include "services/scripted_networks.h"
#include "services/services_test.h"

namespace ringlight::test {
namespace {

using testing::ElementsAre;

// The node must exist when this is called, since the result of find is used unchecked. Its
// position is scaled from world units to the pixels that tap takes.
void click(std::string_view path) {
    tap(Stage::root().find(path)->worldPosition() * kPixelsPerUnit);
}

void leaveAndReturn() {
    Stage::setInBackground(true);
    // No frame passes in the background; the twenty that follow, a third of a second, give the
    // return time to be handled.
    Stage::setInBackground(false);
    playFrames(20);
}

/// Runs on the mediation or on the second network, with callbacks from the main thread or from another.
class HouseCards : public ServicesTest, public testing::WithParamInterface<std::tuple<bool, bool>> {
protected:
    HouseCards() {
        const auto [secondNetwork, threaded] = GetParam();
        StandIns::behaviour().callBackFromAnotherThread = threaded;
        if (secondNetwork) {
            Platform::mediation = std::make_unique<ScriptedMediation>();
            createWithSecondNetwork();
        } else {
            create();
        }
        play(2);
    }
};

TEST_P(HouseCards, ARewardedCardPausesTheGameForThreeSecondsAndPaysUnlessItIsCutShort) {
    std::thread::id answeredOn;
    AdFunc::onAdShow = [&](AdType) { answeredOn = std::this_thread::get_id(); };
    ASSERT_TRUE(askForReward());
    const double gameTime = Time::now();
    play(2.9);
    EXPECT_TRUE(sees("HouseRewarded"));
    // The frames played above did not move game time, because the card suspends the game.
    EXPECT_EQ(Time::now(), gameTime);
    EXPECT_THAT(answers, ElementsAre());
    play(1);
    EXPECT_THAT(answers, ElementsAre(true));
    // A default thread id matches no running thread, so this also fails if onAdShow was not
    // called.
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
    EXPECT_FALSE(Stage::isSuspended()) << "the return from an ad brings no app-open ad";

    ASSERT_TRUE(askForReward());
    play(1);
    click("HouseRewarded/btnClose");
    play(1);
    StandIns::behaviour().ads = StandIns::Ads::CloseEarly;
    ASSERT_TRUE(askForReward());
    play(1.5);
    StandIns::behaviour().ads = StandIns::Ads::FailDisplay;
    ASSERT_TRUE(askForReward());
    // A failed display still counts as a started show, but it leaves no pause behind and gives no
    // answer.
    EXPECT_FALSE(Stage::isSuspended());
    play(5);
    EXPECT_TRUE(ads().IsRewardedVideoAvailable());
    StandIns::behaviour().ads = StandIns::Ads::Empty;
    EXPECT_FALSE(askForReward());

    // One card paid, one was closed by its button and one closed early. The failed display and the
    // empty request add nothing.
    EXPECT_THAT(answers, ElementsAre(true, false, false));
    // Counts the requests that returned true: the failed display is among them, the empty one is
    // not.
    EXPECT_EQ(events("rv_show").size(), 4);
    ASSERT_EQ(events("rewarded_video_show").size(), 1);
    EXPECT_EQ(events("rewarded_video_show")[0]["placement"], "rv_test");
}

TEST_P(HouseCards, AnAppOpenCardMeetsAReturnButNotOneFromAnAdOrTheStore) {
    ASSERT_TRUE(AdFunc::show(AdType::Interstitial, "inter_test"));
    leaveAndReturn();
    EXPECT_TRUE(sees("HouseInterstitial"));
    play(2.5);
    // The return during the interstitial must not queue an app-open card behind it, which would
    // suspend the stage again.
    EXPECT_FALSE(Stage::isSuspended());

    // Excuses one return only: the first visit of the loop below meets a card again.
    Config::ActiveShowPopupRate();
    leaveAndReturn();
    EXPECT_FALSE(Stage::isSuspended());

    // The second visit needs a new ad, loaded after the first card used up its own.
    for (int visit = 0; visit < 2; ++visit) {
        leaveAndReturn();
        EXPECT_TRUE(sees("HouseAppOpen"));
        play(2.5);
        EXPECT_FALSE(Stage::isSuspended());
    }

    Config::SetRemoveAd();
    leaveAndReturn();
    EXPECT_FALSE(Stage::isSuspended());
}

INSTANTIATE_TEST_SUITE_P(On, HouseCards, testing::Combine(testing::Bool(), testing::Bool()), [](const auto& info) {
    return std::string(std::get<0>(info.param) ? "SecondNetwork" : "Mediation") +
           (std::get<1>(info.param) ? "Threaded" : "");
});

using HouseBanner = ServicesTest;

TEST_F(HouseBanner, FollowsTheGamesWish) {
    launch();
    EXPECT_TRUE(sees("HouseBanner"));
    ads().HideBannerAd();
    // The wish to hide outlasts forty seconds of frames, while showing again takes effect without
    // a frame.
    play(40);
    EXPECT_FALSE(sees("HouseBanner"));
    ads().ShowBannerAd();
    EXPECT_TRUE(sees("HouseBanner"));
}

TEST_F(HouseBanner, StaysHiddenWhenSwitchedOff) {
    serve(R"({"cf_enable_banner_active": false})");
    launch();
    ads().ShowBannerAd();
    EXPECT_FALSE(sees("HouseBanner"));
}

TEST_F(HouseBanner, StaysHiddenForAPlayerWhoHasRemovedAds) {
    Config::SetRemoveAd();
    launch();
    ads().ShowBannerAd();
    EXPECT_FALSE(sees("HouseBanner"));
    // Removing ads leaves the rewarded ones, which the player asks for.
    EXPECT_TRUE(askForReward());
}

/// The answer to press on the form, if one appears, and whether the second network may then start.
struct ConsentCase {
    const char* name;
    StandIns::Consent consent;
    // Null where no form appears, so that the test has nothing to press.
    const char* button;
    bool allowed;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ConsentCase; without it a failure prints raw bytes.
void PrintTo(const ConsentCase& given, std::ostream* out) {
    *out << given.name;
}

class ConsentForm : public ServicesTest, public testing::WithParamInterface<ConsentCase> {};

TEST_P(ConsentForm, StopsTheClockUntilItEndsAndDecidesOnTheSecondNetwork) {
    const ConsentCase& given = GetParam();
    StandIns::behaviour().consent = given.consent;
    createWithSecondNetwork();
    play(2);
    if (given.button) {
        play(20);
        // After 22 seconds of frames game time has not reached one second, so the open form holds
        // the clock.
        EXPECT_LT(Time::now(), 1);
        EXPECT_FALSE(Config::FIRST_LOAD_ADS_DONE);
        click(given.button);
    }
    play(11);

    EXPECT_EQ(Time::scale(), 1);
    EXPECT_FALSE(sees("HouseConsentForm"));
    EXPECT_TRUE(Config::FIRST_LOAD_ADS_DONE);
    EXPECT_EQ(events("storage_consent").size(), given.allowed ? 1 : 0);
    leaveAndReturn();
    // createWithSecondNetwork leaves app-open ads to the second network alone, so this card tells
    // whether that network could start. When the update or the form fails, the game goes on but
    // the network stays off.
    EXPECT_EQ(sees("HouseAppOpen"), given.allowed);
}

INSTANTIATE_TEST_SUITE_P(When, ConsentForm,
                         testing::ValuesIn<std::vector<ConsentCase>>({
                             {"NotRequired", StandIns::Consent::NotRequired, nullptr, true},
                             {"Allowed", StandIns::Consent::FormRequired, "btnAgree", true},
                             {"Refused", StandIns::Consent::FormRequired, "btnNoAgree", false},
                             {"UpdateFails", StandIns::Consent::UpdateFails, nullptr, false},
                             {"FormFails", StandIns::Consent::FormFails, nullptr, false},
                         }));

}  // namespace
}  // namespace ringlight::test
