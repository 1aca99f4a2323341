// The remote configuration, the user types and the counting of days.
#include "services/analytics/firebase_manager.h"
#include "services/services_test.h"
#include "services/settings/firebase_remote_config.h"

namespace ringlight::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Banner, interstitial, app-open at launch and app-open on return; a dash for each that is off.
std::string activeFormats() {
    // Each format has a fixed place, so the text is four characters long whatever is off: "bi-r"
    // is everything but app-open at launch, and "b---" is the banner alone.
    return {Config::isActiveBanner ? 'b' : '-', Config::isActiveInter ? 'i' : '-', Config::isActiveAOA ? 'l' : '-',
            Config::isActiveAOA_Switch ? 'r' : '-'};
}

using RemoteConfig = ServicesTest;

// No file is served, yet the result differs from a run in which no fetch ends: here the formats
// are "bi-r", while the failed and the late fetches below leave "b---".
TEST_F(RemoteConfig, WithNoFileTheRegisteredDefaultsReplaceTheBuiltInValues) {
    launch();
    EXPECT_TRUE(Config::ENABLE_GMA_FLAG_GDPR);
    EXPECT_EQ(AdsController::CAPPING_TIME_INTER_BY_REWARD_VIDEO_NOW, 1);
    EXPECT_EQ(activeFormats(), "bi-r");
}

// One file mixes good values, numbers that don't fit their field and values of the wrong JSON
// type, so that one bad entry is also shown not to spoil its neighbours.
TEST_F(RemoteConfig, ValuesAreConvertedAndOnesOfTheWrongTypeKeepTheirDefaults) {
    serve(R"({"cf_inter_time_delay_inter": 2.5, "cf_capping_ads_user_time_inter_by_inter": 7.9,
              "cf_inter_level_show": 4294967299, "cf_inter_time_auto_ingame": 0, "cf_enable_inter_back_popup": true,
              "cf_active_inter_ad": 0, "cf_count_view_get_ads_1": "nine", "cf_count_view_get_ads_2": 1e300,
              "cf_aoa_time_delay_inter": [3], "cf_tile_win_rate_e": null, "cf_unheard_of": 1,
              "cf_time_reset_collapbanner": -1e300})");
    launch();
    EXPECT_EQ(AdsController::CAPPING_TIME_INTER_BY_INTER_NOW, 2.5);
    // A fraction served for a whole-number setting is cut, not rounded: 7.9 gives 7.
    EXPECT_EQ(Config::CAPPING_ADS_USER_TIME_INTER_BY_INTER, 7);
    // 4294967299 is 2^32 + 3, so only its low 32 bits, 3, are left.
    EXPECT_EQ(AdsController::VALUE_CONFIG_INTER_LEVEL_SHOW, 3);
    EXPECT_EQ(Config::TIME_INTER_AUTO_INGAME, 29);
    EXPECT_TRUE(Config::ENABLE_INTER_BACK_POPUP);

    // From here on the served value doesn't take effect as it stands. This one is the number 0,
    // which is not a JSON boolean and so doesn't switch the setting off.
    EXPECT_TRUE(Config::ACTIVE_INTER_ADS);
    EXPECT_EQ(Config::COUNT_VIEW_GET_ADS_1, 2);
    // 1e300 is a number, but far outside an integer's range, and the default stays.
    EXPECT_EQ(Config::COUNT_VIEW_GET_ADS_2, 4);
    EXPECT_EQ(AdsController::TIME_AOA_SHOWINTERTITIAL, 1);
    EXPECT_EQ(Config::TILE_WIN_RATE_E, 0.6f);
    // A float setting is held to its range instead: -1e300 ends at the lowest finite float,
    // neither at minus infinity nor at the default.
    EXPECT_EQ(AdsController::TIME_DELAY_RESET_COLLAPBANNER, std::numeric_limits<float>::lowest());
}

// The text breaks off after the colon, so each attempt at it fails alike. The ten seconds leave
// room for the repeated attempts, whose count must stop at 3.
TEST_F(RemoteConfig, AMalformedFileFailsThreeTimesAndTheAdsStartOnTheBuiltInValues) {
    serve(R"({"cf_active_inter_ad": )");
    launch();
    EXPECT_TRUE(Config::FIRST_LOAD_ADS_DONE);
    play(10);
    EXPECT_EQ(FirebaseRemoteConfig::countFailedFetch, 3);
    EXPECT_EQ(activeFormats(), "b---");
    EXPECT_EQ(saved().getInt("qev_count_time_type_user"), 10);
    EXPECT_TRUE(askForReward());
}

// The fetch takes 8 * 60 frames, eight seconds at 60 a second, so it ends well after the wait
// does. The test looks at 5.9 s, at 6.4 s and at 9.4 s: still waiting, on built-in values, then on
// fetched ones.
TEST_F(RemoteConfig, TheWatchdogEndsTheWaitAtSixSecondsAndALateFetchClassifiesAgain) {
    StandIns::behaviour().fetchFrames = 8 * 60;
    create();
    play(5.9);
    EXPECT_FALSE(Config::InitedDetectUser);
    play(0.5);
    EXPECT_EQ(activeFormats(), "b---");
    play(3);
    EXPECT_EQ(activeFormats(), "bi-r");
    EXPECT_TRUE(ads().IsInterAdAvailable());
    EXPECT_THAT(events("storage_consent"), ElementsAre()) << "the second network is not started again";
}

// The 6.5 seconds carry the run past the six-second wait, which is the only way on when no fetch
// can end it. The level start is still counted in the save, though no event goes out.
TEST_F(RemoteConfig, WithoutAnalyticsNothingIsFetchedOrSentButTheAdsStillStart) {
    StandIns::behaviour().analyticsAvailable = false;
    create();
    play(6.5);
    FirebaseManager::instance->LogLevelStart(3);

    EXPECT_TRUE(Config::FIRST_LOAD_ADS_DONE);
    EXPECT_FALSE(FirebaseRemoteConfig::Instance().isFirebaseInitialized);
    EXPECT_FALSE(saved().has("count_day_active"));
    EXPECT_THAT(events("level_start"), ElementsAre());
    EXPECT_EQ(saved().getInt("qev_count_level_start_sum"), 1);
}

using UserType = ServicesTest;

TEST_F(UserType, MovesByTheTotalsOfViewsAndPurchases) {
    // For types 1 to 7, the type after an action with that total.
    struct Row {
        bool purchase;
        int total;
        int firstThreshold;
        // A digit's place is the type before and the digit the type after: in "1234557" only type
        // 6 moves, to 5.
        std::string after;
    };
    // Types 1, 2, 4 and 7 stay put in all the rows of views, while a second purchase takes every
    // type to 2.
    for (const Row& row : std::vector<Row>{
             {false, 1, 2, "1234557"},
             {false, 2, 2, "1234337"},
             {false, 4, 2, "1244447"},
             {false, 1, 1, "1234437"},
             {true, 1, 2, "1234557"},
             {true, 1, 1, "1211111"},
             {true, 2, 1, "2222222"},
         }) {
        Config::COUNT_VIEW_GET_ADS_1 = Config::COUNT_PURCHASE_GET_PURCHASE_1 = row.firstThreshold;
        std::string after;
        for (int type = 1; type <= 7; ++type) {
            // Both the live and the saved type are set anew for each pass, as the action before
            // may have moved them.
            saved().setInt("qev_type_user", Config::TYPE_USER_NOW = type);
            Config::CheckActionBuyView(row.purchase, row.total);
            after += std::to_string(saved().getInt("qev_type_user"));
        }
        EXPECT_EQ(after, row.after) << (row.purchase ? "purchase " : "view ") << row.total;
    }
}

// The served cappings tell their source: the tens digit stands for the group of users and the
// units digit for the trigger, 1 for an interstitial and 2 for a reward.
TEST_F(UserType, DecidesTheFormatsAndTheCappings) {
    serve(R"({"cf_active_check_type_user": true, "cf_active_banner_alway_type_user": false,
              "cf_capping_free_user_time_inter_by_inter": 11, "cf_capping_free_user_time_inter_by_reward": 12,
              "cf_capping_purchase_user_time_inter_by_inter": 21, "cf_capping_purchase_user_time_inter_by_reward": 22,
              "cf_capping_ads_user_time_inter_by_inter": 31, "cf_capping_ads_user_time_inter_by_reward": 32,
              "cf_capping_free_2_user_time_inter_by_inter": 41, "cf_capping_free_2_user_time_inter_by_reward": 42})");
    launch();
    const auto treatment = [] {
        return fmt::format("{} {:.0f} {:.0f}", activeFormats(), AdsController::CAPPING_TIME_INTER_BY_INTER_NOW,
                           AdsController::CAPPING_TIME_INTER_BY_REWARD_VIDEO_NOW);
    };
    EXPECT_EQ(treatment(), "---- 11 12");
    Config::AddCountRewardedAds();
    EXPECT_EQ(treatment(), "--lr 11 12") << "no banner or interstitial until the time budget has run out";

    saved().setInt("active_first_down_time", 1);
    std::vector<std::string> treatments;
    for (int type = 1; type <= 8; ++type) {
        // The check starts from the saved type, and the flag is lowered so that each pass
        // classifies afresh.
        saved().setInt("qev_type_user", type);
        Config::InitedDetectUser = false;
        Config::FirstCheckTypeUser();
        treatments.push_back(treatment());
    }
    EXPECT_THAT(treatments, ElementsAre("--l- 21 22", "---- 21 22", "b-lr 31 32", "b-lr 31 32", "bilr 11 12",
                                        "bilr 41 42", "bilr 21 22", "bilr 11 12"));

    // The loop ends on type 8, from which a purchase leads nowhere: it is reported and the type
    // stays.
    testing::internal::CaptureStderr();
    Config::AddCountPurchase();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "ERROR  : 8\n");
    EXPECT_EQ(Config::TYPE_USER_NOW, 8);
}

TEST_F(UserType, ActionsAddToTheBudgetRestartTheRecentCountsAndStopAtTheBound) {
    saved().setInt("qev_count_rewarded_ads", Config::MAX_VALUE_RATE_WIN - 1);
    launch();
    FirebaseManager::instance->LogLevelStart(7);
    EXPECT_EQ(saved().getInt("qev_count_level_start_e"), 1);
    EXPECT_EQ(events("checkpoint_level_7").size(), 1);
    EXPECT_EQ(events("level_start").at(0).dump(), R"({"level":"7","level_str":"level_7"})");

    // The count starts one below its bound, so the first view reaches it and the second must leave
    // it there.
    Config::AddCountRewardedAds();
    Config::AddCountRewardedAds();
    Config::AddCountPurchase();
    // The first 10 is there after a launch alone; each view adds 10 and the purchase 30.
    EXPECT_EQ(saved().getInt("qev_count_time_type_user"), 10 + 10 + 10 + 30);
    EXPECT_EQ(saved().getInt("qev_count_rewarded_ads"), Config::MAX_VALUE_RATE_WIN);
    EXPECT_EQ(saved().getInt("qev_count_level_start_e"), 0);
    EXPECT_EQ(saved().getInt("qev_count_level_start_sum"), 1);
    EXPECT_EQ(saved().getInt("qev_type_user"), Config::TYPE_USER_PURCHASE_1);
}

using Retention = ServicesTest;

TEST_F(Retention, CountsEachNewDayOnceAlsoAcrossAChangeOfClocks) {
    // In this notation the -1 means one hour ahead of UTC, with summer time from the last Sunday
    // in March to the last in October.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    std::vector<bool> newDays;
    for (const std::chrono::hours sinceMidnight : {10h, 23h, 24h, 180 * 24h}) {
        WallClock::set(kToday + sinceMidnight);
        newDays.push_back(Config::CheckNewDay());
        Config::CheckRetent();
    }
    EXPECT_THAT(newDays, ElementsAre(false, false, true, true));
    EXPECT_EQ(saved().getString("time_first_open_game"), "134435772000000000");  // 2027-01-04T23:00Z
    EXPECT_EQ(saved().getInt("day_check_active"), 185);
    // Midnight on 4 July comes 179 days and 23 hours after midnight on 5 January, as summer time
    // has begun. Whole spans of 24 hours would make 179, so the days must be counted by the
    // calendar.
    EXPECT_EQ(saved().getInt("cache_retent_game"), 180);
    EXPECT_EQ(saved().getInt("count_day_play_game"), 3);
    EXPECT_EQ(Json(events("user_property")).dump(),
              R"([{"days_playing":"1"},{"level_reach":"1"},{"days_playing":"2"},{"days_playing":"3"}])");
}

TEST_F(Retention, AnUnreadableFirstDayCountsAsDayZero) {
    for (const char* entry : {"soon", "", "12x", "99999999999999999999", "134435772000010000", "9223372036854775807"}) {
        saved().setString("time_first_open_game", entry);
        testing::internal::CaptureStderr();
        Config::CheckRetent();
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("error parse fire")) << entry;
        // The fallback of -1 tells a 0 that was written from a key that is missing.
        EXPECT_EQ(saved().getInt("cache_retent_game", -1), 0) << entry;
    }
    // Six checks on one day add a single day of play.
    EXPECT_EQ(saved().getInt("count_day_play_game"), 1);
}

}  // namespace
}  // namespace ringlight::test
