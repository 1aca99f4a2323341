// The consent popup, and how the ads decide when the splash ends.
#include <iostream>
#include <sstream>

#include "engine/scene/stage.h"
#include "engine/storage/preferences.h"
#include "platform/stand_ins/stand_ins.h"
#include "playtest/script.h"
#include "services/ads/ads_controller.h"
#include "services/settings/config.h"
#include "support/play_test.h"

namespace ringlight {
namespace {

class LaunchAds : public PlayTest {
protected:
    // Six frames at 60 a second, the slack for times that are only seen frame by frame.
    static constexpr double kFewFrames = 0.1;

    /// In game time.
    double splashEnd() {
        game().untilGone("Splash");
        return Time::now();
    }

    // Leaves a save whose consent is settled, so the next launch has no question to ask and its
    // stored answer reads 1.
    void playOneEarlierRun() {
        inEarlierRun([this] {
            launch();
            finishSplash();
        });
    }
};

TEST_F(LaunchAds, TheFirstLaunchAsksForConsentAndTheQuestionOutlivesTheSplash) {
    launch();
    const double loaded = Time::now();
    EXPECT_TRUE(game().sees("PopupGDPR"));
    EXPECT_NEAR(splashEnd(), loaded + 3.5, kFewFrames);
    // However long the question stays open, nothing that depends on the answer may start: no
    // rewarded ad is ready and no notifications are written.
    game().wait(15);
    EXPECT_FALSE(AdsController::instance->IsRewardedVideoAvailable());
    EXPECT_FALSE(exists(options.app.dataFolder / "notifications.json"));

    // A refusal is stored as 2, where a finished earlier run leaves 1. It is still an answer, so
    // the ads and the notifications start after it.
    game().click("PopupGDPR/btnNoAgree");
    game().wait(1);
    EXPECT_FALSE(game().sees("PopupGDPR"));
    EXPECT_FALSE(Stage::isSuspended());
    EXPECT_EQ(Preferences::instance().getInt("IronSource_Consent"), 2);
    EXPECT_TRUE(AdsController::instance->IsRewardedVideoAvailable());
    EXPECT_TRUE(exists(options.app.dataFolder / "notifications.json"));
    EXPECT_EQ(Time::targetFrameRate(), 60);
}

TEST_F(LaunchAds, ALaterLaunchAsksNothingAndShowsAnAppOpenCardOverTheSplash) {
    playOneEarlierRun();
    launch();
    const double loaded = Time::now();
    EXPECT_FALSE(game().sees("PopupGDPR"));
    EXPECT_EQ(Preferences::instance().getInt("IronSource_Consent"), 1);
    // The limit of two seconds puts the card well before the splash's end at 3.5.
    game().until("HouseAppOpen", 2);
    EXPECT_NEAR(splashEnd(), loaded + 3.5, kFewFrames);
}

TEST_F(LaunchAds, TheSplashEndsASecondAndAHalfAfterFirstAdsThatComeLate) {
    // 240 frames are four seconds at 60 a second, so the ads are ready only after the 3.5 seconds
    // at which the splash ends in the tests above. It is set before the launch so that the first
    // fetch is already slow.
    StandIns::behaviour().fetchFrames = 4 * 60;
    launch();
    ASSERT_TRUE(game().waitFor([] { return Config::FIRST_LOAD_ADS_DONE; }));
    const double ready = Time::now();
    EXPECT_GT(ready, 4);
    EXPECT_NEAR(splashEnd(), ready + 1.5, kFewFrames);
}

TEST_F(LaunchAds, WithNoAdEverTheSplashEndsAfterTenSeconds) {
    playOneEarlierRun();
    std::istringstream script("ads empty");
    runScript(launch(), script, std::cout);
    // Measured from the start of the clock, not from the end of loading as in the tests above.
    EXPECT_NEAR(splashEnd(), 10, kFewFrames);

    // A script word that is not known must stop the run with an error, or a typing slip would pass
    // for a working setting.
    std::istringstream mistyped("ads plenty");
    EXPECT_THROW(runScript(game(), mistyped, std::cout), std::runtime_error);
}

}  // namespace
}  // namespace ringlight
