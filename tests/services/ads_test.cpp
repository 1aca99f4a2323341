// The ads layer against networks that the test answers for.
#include "services/ads/app_open_ad_manager.h"
#include "services/scripted_networks.h"
#include "services/services_test.h"

namespace ringlight::test {
namespace {

using enum AdFormat;
using testing::ElementsAre;

class Ads : public ServicesTest {
protected:
    Ads() { createWithSecondNetwork(); }

    void startNetworks() {
        // Frames come first, because finishStart holds nothing until the mediation has been asked
        // to start.
        play(1);
        mediation.finishStart();
        settle();
    }

    /// Whether the gate opens that many seconds from now, and not before.
    static bool gateOpensIn(double seconds) {
        const WallClock::TimePoint now = WallClock::now();
        // Looks a quarter of a second to each side, so 20.5 is checked at 20.25 and 20.75. No
        // frame is played and the clock is put back, so checks can follow one another without
        // using up the capping.
        WallClock::advance(seconds - 0.25);
        const bool openEarly = ads().IsInterAdAvailable();
        WallClock::advance(0.5);
        const bool open = ads().IsInterAdAvailable();
        WallClock::set(now);
        return open && !openEarly;
    }

    /// `show` starts a rewarded ad and gives what reports its reward, its close and its failure.
    void expectOneAnswerInEveryOrder(const std::function<std::map<char, Action>()>& show) {
        // Orders shorter than three letters are extended by each letter, and the loop stops at the
        // first order of three. That gives 3 + 9 + 27 = 39 orders, repeats such as "rrc" included.
        std::vector<std::string> orders{"r", "c", "f"};
        for (std::size_t i = 0; orders[i].size() < 3; ++i) {
            for (const char next : {'r', 'c', 'f'}) orders.push_back(orders[i] + next);
        }
        int rewards = 0;
        for (const int framesApart : {0, 1, 8}) {
            for (const std::string& order : orders) {
                answers.clear();
                const std::map<char, Action> report = show();
                for (const char event : order) {
                    report.at(event)();
                    playFrames(framesApart);
                }
                settle();

                // The first reward or close decides, and failures are passed over: "rc" expects
                // one true, "fcr" one false, and "fff" no answer.
                std::vector<bool> expected;
                if (const auto first = order.find_first_of("rc"); first != std::string::npos)
                    expected.push_back(order[first] == 'r');
                EXPECT_EQ(answers, expected) << order << ", " << framesApart << " frames apart";
                // Holds for the orders of one letter too, so each of the three reports has to end
                // the showing by itself.
                EXPECT_FALSE(AdsController::rewardAdShowing) << order;
                rewards += expected == std::vector{true};
            }
        }
        // An order pays if an r comes before any c: 1, 4 and 13 orders of one, two and three
        // letters. Three spacings make that 54, so a reward counted twice is noticed even if it
        // was answered once.
        EXPECT_EQ(saved().getInt("qev_count_rewarded_ads"), rewards);
    }

    /// Below the registry, which would hide a second answer.
    void showRewarded() {
        ads().ShowRewardedVideo([this](bool earned) { answers.push_back(earned); }, "rv_test");
    }

    ScriptedMediation& mediation = replace<ScriptedMediation>(Platform::mediation);
    ScriptedNetwork& network = replace<ScriptedNetwork>(Platform::adNetwork);
};

TEST_F(Ads, TheMediationAnswersARewardedRequestAtMostOnceInEveryOrder) {
    startNetworks();
    mediation.ready = {Rewarded};
    const MediationListener& on = mediation.on[Rewarded];
    expectOneAnswerInEveryOrder([&] {
        showRewarded();
        on.displayed();
        return std::map<char, Action>{{'r', on.rewarded}, {'c', on.hidden}, {'f', [&] { on.displayFailed("x"); }}};
    });
}

TEST_F(Ads, TheSecondNetworkAnswersARewardedRequestAtMostOnceInEveryOrder) {
    startNetworks();
    expectOneAnswerInEveryOrder([&] {
        // mediation.ready stays empty, which is what sends the request on to this network.
        const auto ad = network.fill(Rewarded);
        settle();
        showRewarded();
        // Copied, so that the reports do not depend on the ad, whose local pointer goes when the
        // lambda returns.
        const NetworkAd::Listener on = ad->on.value();
        return std::map<char, Action>{{'r', on.rewarded}, {'c', on.closed}, {'f', [on] { on.failedToOpen("x"); }}};
    });
    EXPECT_THAT(mediation.shown, ElementsAre());
}

TEST_F(Ads, WithNoAdOnEitherNetworkARewardedShowIsAnsweredFalseAtOnce) {
    startNetworks();
    EXPECT_FALSE(askForReward());
    showRewarded();
    // Two requests but one answer: the registry only returns false, while the direct call also
    // tells its callback, before another frame is played.
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_THAT(events("rv_show"), ElementsAre());
}

TEST_F(Ads, LoadsAskedForBeforeTheServiceStartsAreIssuedOnceWhenItDoes) {
    play(1);
    ads().ReloadInter(0);
    settle();
    EXPECT_TRUE(mediation.loads.empty());
    startNetworks();
    // The early ReloadInter and the load made at the start merge into one. The banner is counted
    // through createView.
    EXPECT_EQ(mediation.loads, (std::map<AdFormat, int>{{Rewarded, 1}, {Interstitial, 1}, {Banner, 1}}));
}

TEST_F(Ads, FailedLoadsBackOffToAMinuteAndStartOverAfterASuccess) {
    startNetworks();
    for (const AdFormat format : {Rewarded, Interstitial}) {
        // Fails the latest load and plays frames until the next one is counted. The limit of 200
        // seconds ends the wait if no retry comes, and rounding absorbs the length of a frame.
        const auto secondsToRetry = [&] {
            const int loads = mediation.loads[format];
            const double failedAt = Time::now();
            mediation.on[format].loadFailed("NoFill");
            while (mediation.loads[format] == loads && Time::now() < failedAt + 200) playFrames(1);
            return std::lround(Time::now() - failedAt);
        };
        for (const long expected : {2, 4, 8, 16, 32, 64, 64}) EXPECT_EQ(secondsToRetry(), expected);
        mediation.on[format].loaded();
        EXPECT_EQ(secondsToRetry(), 2);
    }
}

TEST_F(Ads, EachGateAloneRefusesAnInterstitial) {
    serve(R"({"cf_inter_level_show": 3})");
    startNetworks();
    const std::map<std::string, Action> gates{
        {"ads removed", Config::SetRemoveAd},
        {"level", [] { Config::currLevel = 2; }},
        {"remote switch", [] { Config::ACTIVE_INTER_ADS = false; }},
        {"user type", [] { Config::isActiveInter = false; }},
        {"capping", [] { AdsController::m_TimeShowInterstitial = WallClock::now(); }},
        {"no ad", [&] { mediation.ready.clear(); }},
    };
    for (const auto& [name, shut] : gates) {
        // Opens the gates again, so that the next one is shut alone. Nothing here assigns
        // m_TimeShowInterstitial: a capping set to the current time has to be over after the one
        // frame played.
        saved().remove("remove_Ad");
        Config::currLevel = 3;
        Config::ACTIVE_INTER_ADS = Config::isActiveInter = true;
        mediation.ready = {Interstitial};
        playFrames(1);
        ASSERT_TRUE(ads().IsInterAdAvailable());
        // The gates are open at this point, so it is the last argument, true, that must hold this
        // ad back.
        ads().ShowInterAd(nullptr, "from a popup's back", true);

        shut();
        ads().ShowInterAd([&](bool shown) { answers.push_back(shown); }, name, false);
    }
    EXPECT_THAT(mediation.shown, ElementsAre());
    // A refusal is silent: the callback is not run with false.
    EXPECT_THAT(answers, ElementsAre());
}

TEST_F(Ads, CappingsCountFromTheCloseAndOtherFormatsOnlyPushTheGateLater) {
    serve(
        R"({"cf_inter_time_delay_inter": 20.5, "cf_reward_video_time_delay_inter": 15, "cf_aoa_time_delay_inter": 40})");
    startNetworks();
    mediation.ready = {Interstitial};
    Config::currLevel = 4;

    ASSERT_TRUE(AdFunc::show(AdType::Interstitial, "inter_live_goto_main"));
    // The placement asked for does not reach the network; both the show and its event carry
    // "unknown".
    EXPECT_THAT(mediation.shown, ElementsAre("unknown"));
    EXPECT_EQ(events("interstitial_show").at(0).dump(), R"({"level":"4","placement":"unknown","level_str":"level_4"})");
    // The gate is shut from the show on, and the close five seconds later starts the 20.5 seconds
    // afresh.
    EXPECT_TRUE(gateOpensIn(20.5));

    const auto closeAfter = [&](double seconds, AdFormat format) {
        WallClock::advance(seconds);
        mediation.on[format].hidden();
        settle();
    };
    closeAfter(5, Interstitial);
    EXPECT_TRUE(gateOpensIn(20.5));
    // A second later a little over 19 seconds remain, more than the 15 of a rewarded close, so the
    // gate stays where it was.
    closeAfter(1, Rewarded);
    EXPECT_TRUE(gateOpensIn(19.3));
    // Ten seconds on, only about 9 remain, so now the 15 pushes the gate later.
    closeAfter(10, Rewarded);
    EXPECT_TRUE(gateOpensIn(15));
    ads().CloseAOAShow();
    EXPECT_TRUE(gateOpensIn(40));
    // An interstitial's own close sets the gate outright: 20.5 seconds replace the nearly 39 left
    // by the app-open ad.
    closeAfter(1, Interstitial);
    EXPECT_TRUE(gateOpensIn(20.5));
}

TEST_F(Ads, ACappingTooLargeForTheClockKeepsTheGateShut) {
    serve(R"({"cf_inter_time_delay_inter": 1e300})");
    startNetworks();
    mediation.ready = {Interstitial};
    ASSERT_TRUE(AdFunc::show(AdType::Interstitial, ""));
    // So many seconds do not fit a 64-bit tick count. The end of the capping must not wrap round
    // to a moment already past, so the gate is still shut a century later.
    WallClock::set(kToday + std::chrono::years{100});
    EXPECT_FALSE(ads().IsInterAdAvailable());
}

TEST_F(Ads, AppOpenTiersAreWalkedOnceAndAnAdKeepsForFourHours) {
    startNetworks();
    const auto returnToApp = [&] {
        network.reportAppState(AppState::Foreground);
        play(0.5);
    };
    for (int tier = 1; tier <= 3; ++tier) {
        network.finishLoad[AppOpen](nullptr, "NoFill");
        // Lets the failure lead to the request for the next tier, whose callback takes the place
        // of the one just used.
        settle();
    }
    // Once the last tier has failed, waiting brings no further request; the next one comes with a
    // return to the app.
    play(100);
    EXPECT_THAT(network.asked[AppOpen], ElementsAre("tier 1", "tier 2", "tier 3"));

    network.asked.clear();
    returnToApp();
    const auto stale = network.fill(AppOpen);
    settle();
    WallClock::set(WallClock::now() + 4h);
    returnToApp();
    // An ad has no listener until it is shown. At four hours the return passes this one over and
    // asks for tier 1 again, which is the second entry below.
    EXPECT_FALSE(stale->on);
    EXPECT_THAT(network.asked[AppOpen], ElementsAre("tier 1", "tier 1"));

    const auto fresh = network.fill(AppOpen);
    settle();
    WallClock::set(WallClock::now() + 3h + 59min);
    returnToApp();
    EXPECT_TRUE(fresh->on);
}

TEST_F(Ads, TheCollapsibleBannerIsRetriedUnblockedAndOnlyGlimpsed) {
    ConfigIdsAds::_adUnitId = "banner";
    startNetworks();
    EXPECT_FALSE(AdsController::isCallShowBanner);
    ASSERT_EQ(network.bannerLoads.size(), 1);

    network.bannerLoads.back().loadFailed("NoFill");
    play(4.9);
    EXPECT_EQ(network.bannerLoads.size(), 1);
    play(0.3);
    EXPECT_EQ(network.bannerLoads.size(), 2);

    // The second load is at most 0.3 seconds old here. After 5.5 more it is still younger than six
    // seconds and blocks; another 0.6 takes it past six, and the third goes out.
    for (const auto& [seconds, loads] : {std::pair{5.5, 2}, {0.6, 3}}) {
        play(seconds);
        AppOpenAdManager::Instance().LoadBannerAd();
        EXPECT_EQ(network.bannerLoads.size(), loads) << "a silent load blocks the next for six seconds";
    }

    network.bannerLoads.back().loaded();
    settle();
    EXPECT_TRUE(network.bannerVisible);
    play(1);
    EXPECT_FALSE(network.bannerVisible);
}

TEST_F(Ads, FullScreenRevenueIsReportedEachTimeAndAtThresholdsAndBannerRevenueInFives) {
    startNetworks();
    // Nine payments make one report of five, 5 x 0.25 = 1.25, and the other four stay unreported.
    for (int i = 0; i < 9; ++i) mediation.on[Banner].revenuePaid({0.25, "net", "unit", "BANNER", "Banner"});
    settle();
    ASSERT_EQ(events("ad_impression").size(), 1);
    EXPECT_EQ(events("ad_impression")[0].dump(),
              R"({"ad_platform":"AppLovin","ad_source":"net","ad_unit_name":"unit","ad_format":"BANNER","value":1.25,)"
              R"("currency":"USD","placement":"Banner","country_code":"VN"})");
    EXPECT_FALSE(saved().has("NumberShowAdsThre5"));

    for (int i = 1; i <= 11; ++i) mediation.on[Rewarded].revenuePaid({1.0 * i, "net", "unit", "REWARDED", "rv_a"});
    settle();
    // Eleven rewarded payments and the one banner report.
    EXPECT_EQ(events("ad_impression_vorsel_max").size(), 12);
    EXPECT_EQ(events("attribution_ad_revenue").size(), 12);
    const auto values = [&](const char* event) {
        std::vector<double> found;
        for (const Json& parameters : events(event)) found.push_back(parameters["value"]);
        return found;
    };
    // The payments are 1 to 11: the first five sum to 15, the next five to 40, and the ten
    // together to 55. The eleventh is left over, as a count of 1 and a sum of 11.
    EXPECT_THAT(values("ad_impression_threshold_5"), ElementsAre(15, 40));
    EXPECT_THAT(values("ad_impression_threshold_10"), ElementsAre(55));
    EXPECT_EQ(saved().getInt("NumberShowAdsThre10"), 1);
    EXPECT_EQ(saved().getFloat("revenueAd10"), 11);
}

}  // namespace
}  // namespace ringlight::test
