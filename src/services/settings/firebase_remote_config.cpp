/*
 * Registers a default for the remote keys, fetches the served values and copies them into static
 * settings of Config and AdsController. The steps form a chain of callbacks: InitializeFirebase,
 * FetchDataAsync, FetchComplete, checkLastFetch, and then either ChangeConfigByFetch or
 * FailedByFetch, which fetches again until the tries are used up. One table, kKeys, drives both
 * the registration and the copying, so a new setting needs a single row. The callbacks use
 * AdsController::instance directly, so it has to be set before the first of them runs.
 */
#include "services/settings/firebase_remote_config.h"

#include <algorithm>
#include <limits>

#include "engine/core/run_state.h"
#include "platform/on_main_thread.h"
#include "platform/platform.h"
#include "services/ads/ads_controller.h"
#include "services/settings/debug_log.h"

namespace ringlight {
namespace {

// Used twice: as the registered default and as the replacement for a served interval of zero or
// less.
constexpr int kAutoInterstitialSeconds = 29;

/// A capping that is kept as a double but served in whole seconds.
struct WholeSeconds {
    // Not owned. The wrapper gives the variant a type of its own, since a bare double* would be
    // read with getDouble.
    double* target;
};

// One row of the table. The type of the target decides how the served value is read, so no
// separate type tag has to be kept in step.
struct RemoteKey {
    // The key under which the default is registered and the value is later asked for; both uses
    // have to match.
    const char* name;
    /// What a successful fetch gives when the server has no value; a few differ from the setting's value before it.
    RemoteConfigService::Default registered;
    // Pointers to different types do not convert into one another, so the field's own type picks
    // the alternative, and a field of a type not listed here fails to compile.
    std::variant<bool*, int*, float*, double*, WholeSeconds> target;
};

// clang-format off
constexpr RemoteKey kKeys[] = {
    {"cf_level_show_rate",                   0,     &AdsController::VALUE_CONFIG_LEVEL_SHOW_RATE},
    {"cf_inter_level_show",                  0,     &AdsController::VALUE_CONFIG_INTER_LEVEL_SHOW},
    {"cf_inter_time_delay_inter",            10,    &AdsController::CAPPING_TIME_INTER_BY_INTER_NOW},
    {"cf_time_reset_collapbanner",           12,    &AdsController::TIME_DELAY_RESET_COLLAPBANNER},
    {"cf_reward_video_time_delay_inter",     1,     &AdsController::CAPPING_TIME_INTER_BY_REWARD_VIDEO_NOW},
    {"cf_active_inter_ad",                   true,  &Config::ACTIVE_INTER_ADS},
    {"cf_gma_flag_gdpr",                     true,  &Config::ENABLE_GMA_FLAG_GDPR},
    {"cf_enable_inter_back_popup",           false, &Config::ENABLE_INTER_BACK_POPUP},
    {"cf_enable_banner_active",              true,  &Config::ENABLE_BANNER_ACTIVE},
    {"cf_enable_aoa_active",                 true,  &Config::ENABLE_AOA_ACTIVE},
    {"cf_break_aoa_first_open",              true,  &Config::BREAK_AOA_FIRST_OPEN},
    {"cf_inter_time_auto_ingame",            kAutoInterstitialSeconds, &Config::TIME_INTER_AUTO_INGAME},
    {"cf_aoa_time_delay_inter",              1,     &AdsController::TIME_AOA_SHOWINTERTITIAL},
    {"cf_enable_aoa_first_open_active",      true,  &AdsController::AOA_FIRST_OPEN_ACTIVE},
    {"cf_enable_aoa_resume_active",          true,  &AdsController::AOA_RESUME_ACTIVE},
    {"cf_enable_connectnetwork_active",      true,  &Config::isCheckConnetNetwork},
    {"cf_active_check_type_user",            false, &Config::ACTIVE_CHECK_TYPE_USER},
    {"cf_active_banner_alway_type_user",     true,  &Config::ACTIVE_BANNER_ALWAY_TYPE_USER},

    {"cf_capping_free_user_time_inter_by_inter",      10, WholeSeconds{&Config::CAPPING_FREE_USER_TIME_INTER_BY_INTER}},
    {"cf_capping_free_user_time_inter_by_reward",     10, WholeSeconds{&Config::CAPPING_FREE_USER_TIME_INTER_BY_REWARD}},
    {"cf_capping_purchase_user_time_inter_by_inter",  10, WholeSeconds{&Config::CAPPING_PURCHASE_USER_TIME_INTER_BY_INTER}},
    {"cf_capping_purchase_user_time_inter_by_reward", 10, WholeSeconds{&Config::CAPPING_PURCHASE_USER_TIME_INTER_BY_REWARD}},
    {"cf_capping_ads_user_time_inter_by_inter",       10, WholeSeconds{&Config::CAPPING_ADS_USER_TIME_INTER_BY_INTER}},
    {"cf_capping_ads_user_time_inter_by_reward",      10, WholeSeconds{&Config::CAPPING_ADS_USER_TIME_INTER_BY_REWARD}},
    {"cf_capping_free_2_user_time_inter_by_inter",    10, WholeSeconds{&Config::CAPPING_FREE_2_USER_TIME_INTER_BY_INTER}},
    {"cf_capping_free_2_user_time_inter_by_reward",   10, WholeSeconds{&Config::CAPPING_FREE_2_USER_TIME_INTER_BY_REWARD}},

    {"cf_count_purchase_get_purchase_1",      1,     &Config::COUNT_PURCHASE_GET_PURCHASE_1},
    {"cf_count_purchase_get_purchase_2",      2,     &Config::COUNT_PURCHASE_GET_PURCHASE_2},
    {"cf_count_view_get_ads_1",               2,     &Config::COUNT_VIEW_GET_ADS_1},
    {"cf_count_view_get_ads_2",               4,     &Config::COUNT_VIEW_GET_ADS_2},
    {"cf_second_buy_purchase_add",            30,    &Config::SECOND_BUY_PURCHASE_ADD},
    {"cf_second_view_reward_add",             10,    &Config::SECOND_VIEW_REWARD_ADD},
    {"cf_level_first_check_type_user",        0,     &Config::LEVEL_FIRST_CHECK_TYPE_USER},
    {"cf_time_first_check_type_user",         10,    &Config::TIME_FIRST_CHECK_TYPE_USER},
    {"cf_max_count_check_wait",               1,     &Config::MAX_COUNT_CHECK_WAIT},
    {"cf_tile_win_rate_e",                    0.6f,  &Config::TILE_WIN_RATE_E},
    {"cf_max_count_level_check_rate_win_e",   1,     &Config::MAX_COUNT_LEVEL_CHECK_RATE_WIN_E},
    {"cf_max_count_level_check_rate_win_sum", 2,     &Config::MAX_COUNT_LEVEL_CHECK_RATE_WIN_SUM},
    {"cf_time_add_wait_check",                10,    &Config::TIME_ADD_WAIT_CHECK},
    {"cf_max_time_start_to_end_level",        10,    &Config::MAX_TIME_START_TO_END_LEVEL},
    {"cf_time_add_to_type_user_drop",         10,    &Config::TIME_ADD_TO_TYPE_USER_DROP},
    {"cf_time_menu_check_user_what_doing",    10,    &Config::TIME_MENU_CHECK_USER_WHAT_DOING},
    {"cf_time_max_menu_check_to_level_start", 10,    &Config::TIME_MAX_MENU_CHECK_TO_LEVEL_START},
    {"cf_active_debug_log",                   false, &Config::ACTIVE_DEBUG_LOG},
};
// clang-format on

/// Reads one key in the way that its target asks for.
struct CopyValue {
    // Borrowed for the length of one visit; the visitor is a temporary in ChangeConfigByFetch.
    const RemoteConfigService& service;
    std::string key;

    void operator()(bool* target) const { *target = service.getBool(key); }
    void operator()(int* target) const { *target = static_cast<int>(service.getLong(key)); }
    // A served 1e300 ends as the largest float, about 3.4e38, and -1e300 as its negative. Values
    // within the range are only rounded to a nearby float.
    void operator()(float* target) const {
        // A narrowing beyond the float's range is undefined, and a served value may be anything.
        constexpr double kLargest = std::numeric_limits<float>::max();
        *target = static_cast<float>(std::clamp(service.getDouble(key), -kLargest, kLargest));
    }
    void operator()(double* target) const { *target = service.getDouble(key); }
    // The value passes through int on its way into the double, so a served 10 is stored as 10.0
    // and no fraction can appear.
    void operator()(WholeSeconds seconds) const { *seconds.target = static_cast<int>(service.getLong(key)); }
};

}  // namespace

// Don't hold the reference beyond the current run: the next run gets an object of its own.
FirebaseRemoteConfig& FirebaseRemoteConfig::Instance() {
    // Made afresh for each run, so that a run in the same process after another finds none of its loads or tries.
    static std::unique_ptr<FirebaseRemoteConfig> instance;
    // The initializer of a static runs once, so the pointer is registered a single time, while it
    // is still null.
    [[maybe_unused]] static const bool restarts = RunState::keep(instance);
    // Tested on each call and not folded into the static's initializer, because the pointer can
    // become null again after the first object was made.
    if (!instance) instance = std::make_unique<FirebaseRemoteConfig>();
    return *instance;
}

// The fetch is started from the callback of setDefaults and not right after the call, so the
// defaults are in place before a served value can be read.
void FirebaseRemoteConfig::InitializeFirebase() {
    logLine("Fetching the remote configuration");
    std::map<std::string, RemoteConfigService::Default> defaults;
    // The map holds one default per name, so if two rows shared a name, the later row's default
    // would replace the earlier one.
    for (const RemoteKey& key : kKeys) defaults[key.name] = key.registered;
    const auto registered = [this] {
        isFirebaseInitialized = true;
        // Told before the fetch goes out, so the ad facade hears of the wait ahead of any outcome,
        // even one that came at once.
        AdsController::instance->ActiveWaitFetchFirebase();
        FetchDataAsync();
    };
    Platform::remoteConfig->setDefaults(std::move(defaults), onMainThread(*this, registered));
}

// Serves the first try and the repeats from FailedByFetch alike. The callback brings no result
// with it; checkLastFetch asks the service for the outcome.
void FirebaseRemoteConfig::FetchDataAsync() {
    Platform::remoteConfig->fetch(0, onMainThread(*this, [this] { FetchComplete(); }));
}

// Runs when a fetch has ended, whether or not it succeeded. The status is looked at only in the
// callback of the activation.
void FirebaseRemoteConfig::FetchComplete() {
    guarded([this] { Platform::remoteConfig->activate(onMainThread(*this, [this] { checkLastFetch(); })); });
}

// Success leads to one more activation and then to the copying, failure uses up a try, and any
// other status does nothing here.
void FirebaseRemoteConfig::checkLastFetch() {
    guarded([this] {
        const RemoteConfigService::FetchInfo fetch = Platform::remoteConfig->lastFetch();
        // A fetch that is still pending is left to the ad facade's watchdog.
        if (fetch.status == RemoteConfigService::FetchStatus::Success)
            Platform::remoteConfig->activate(onMainThread(*this, [this] { ChangeConfigByFetch(); }));
        // FailedByFetch logs the reason while `fetch` is still alive, so passing a view is enough.
        if (fetch.status == RemoteConfigService::FetchStatus::Failure) FailedByFetch(fetch.failureReason);
    });
}

// Covers only what is thrown while the step itself runs. A callback that runs later is outside
// this try block, which is why checkLastFetch guards its own body again.
void FirebaseRemoteConfig::guarded(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        FailedByFetch(error.what());
    }
}

// With a maximum of 3, the first failure makes the count 1 and the second makes it 2, and both
// fetch again. The third makes it 3, which is no longer below the maximum, so the ad facade is
// told instead. The count is static and shared by reported failures and exceptions.
void FirebaseRemoteConfig::FailedByFetch(std::string_view reason) {
    debugLog("The fetch failed: {}", reason);
    if (++countFailedFetch < MAX_COUNT_FAIL_FETCH) return FetchDataAsync();
    AdsController::instance->ActiveFetchFailed();
}

// The order matters: copy, correct the interval, allow the player's type to be worked out again,
// and tell the ad facade last, so that it finds the finished settings.
void FirebaseRemoteConfig::ChangeConfigByFetch() {
    // std::visit picks the overload by the pointer held. The row of cf_tile_win_rate_e holds a
    // float*, for example, so its value is read as a double and clamped.
    for (const RemoteKey& key : kKeys) std::visit(CopyValue{*Platform::remoteConfig, key.name}, key.target);
    // Has to follow the loop, which would overwrite it. A served 0 or -5 becomes 29, while 45
    // stays.
    if (Config::TIME_INTER_AUTO_INGAME <= 0) Config::TIME_INTER_AUTO_INGAME = kAutoInterstitialSeconds;
    // Lifts the guard in Config::FirstCheckTypeUser, so its next call loads the saved state again
    // and applies the fetched settings.
    Config::InitedDetectUser = false;
    AdsController::instance->ActiveFetchFirebaseDone();
}

/// Another run in the same process starts with these as the first run did.
[[maybe_unused]] const bool kRestarts = RunState::keep(FirebaseRemoteConfig::countFailedFetch);

}  // namespace ringlight
