/*
 * Checks once at start whether analytics can run. Success opens the gate for events, then starts
 * the remote configuration and updates the day counters; failure tells the ads not to count on a
 * fetch. The level and ad methods build their parameters and hand them to send, which drops events
 * while firebaseInitialized is false. User properties and attribution revenue go straight to the
 * platform and do not depend on that flag.
 */
#include "services/analytics/firebase_manager.h"

#include "engine/scene/stage.h"
#include "platform/on_main_thread.h"
#include "platform/platform.h"
#include "services/ads/ads_controller.h"
#include "services/settings/debug_log.h"
#include "services/settings/firebase_remote_config.h"

namespace ringlight {
namespace {

const ComponentType<FirebaseManager> type;

// The number travels as text: level 12 gives "12" here and "level_12" in levelName.
Parameter levelNumber(int level) {
    return {"level", std::to_string(level)};
}

Parameter levelName(int level) {
    return {"level_str", fmt::format("level_{}", level)};
}

void setUserProperty(const std::string& name, int value) {
    debugLog("User property {} = {}", name, value);
    Platform::analytics->setUserProperty(name, std::to_string(value));
}

}  // namespace

void FirebaseManager::awake() {
    // A second copy removes its own node and leaves the first one registered as the instance.
    if (instance) return node().destroy();
    instance = this;
    Stage::keep(node());
}

void FirebaseManager::start() {
    // Keeps a duplicate from running the check a second time.
    if (instance != this) return;
    // The result is handled on the main thread because it leads into Config, which is for that
    // thread only.
    Platform::analytics->checkDependencies(onMainThread(*this, [this](const std::optional<std::string>& problem) {
        if (!problem) return InitializeFirebase();
        // No fetch will follow, so the watchdog alone ends the ads' wait for one.
        AdsController::instance->ActiveWaitFetchFirebase();
        logLine("Analytics cannot run: {}", *problem);
    }));
}

void FirebaseManager::InitializeFirebase() {
    debugLog("Analytics is ready");
    // Set before the calls below, so an event that they lead to is no longer dropped.
    firebaseInitialized = true;
    FirebaseRemoteConfig::Instance().InitializeFirebase();
    Config::CheckNewDay();
    Config::CheckRetent();
}

void FirebaseManager::send(std::string_view event, const std::vector<Parameter>& parameters) const {
    debugLog("Event {}", event);
    if (firebaseInitialized) Platform::analytics->logEvent(event, parameters);
}

void FirebaseManager::sendAdShow(std::string_view event, const std::string& placement, int level) const {
    send(event, {levelNumber(level), {"placement", placement}, levelName(level)});
}

void FirebaseManager::LogLevelStart(int level) {
    // The start is counted even when the two events below are dropped.
    Config::AddCountLevelStartSum();
    // The level is part of the event name, so level 3 sends checkpoint_level_3 and needs no
    // parameters.
    send(fmt::format("checkpoint_level_{}", level), {});
    send("level_start", {levelNumber(level), levelName(level)});
}

void FirebaseManager::LogShowReward(const std::string& pWhere, int curentLevel) {
    sendAdShow("rv_show", pWhere, curentLevel);
}

void FirebaseManager::LogRewarded(const std::string& pWhere, int curentLevel) {
    sendAdShow("rewarded_video_show", pWhere, curentLevel);
}

void FirebaseManager::LogShowInter(const std::string& pWhere, int curentLevel) {
    sendAdShow("interstitial_show", pWhere, curentLevel);
}

void FirebaseManager::LogValueAds(const std::string& ad_platform, const std::string& ad_source,
                                  const std::string& ad_unit_name, const std::string& ad_format, double value,
                                  const std::string& currency, const std::string& placement,
                                  const std::string& countryCode) {
    const std::vector<Parameter> parameters{
        {"ad_platform", ad_platform},
        {"ad_source", ad_source},
        {"ad_unit_name", ad_unit_name},
        {"ad_format", ad_format},
        {"value", value},
        {"currency", currency},
        {"placement", placement},
        {"country_code", countryCode},
    };
    // The same parameters go out under two event names. Both pass through the gate in send, while
    // the attribution call further down is made in either case.
    send("ad_impression", parameters);
    send("ad_impression_vorsel_max", parameters);

    // This map holds only strings, so the value is formatted as text here and passed again as a
    // number in the call.
    const std::map<std::string, std::string> details{
        {"ad_platform", "appLovin"}, {"ad_source", ad_source}, {"ad_unit_name", ad_unit_name},
        {"ad_format", ad_format},    {"placement", placement}, {"value", fmt::to_string(value)},
        {"currency", "USD"},
    };
    Platform::attribution->logAdRevenue(
        {"monetizationNetworkEx", Platform::attribution->mediationNetworkId(), "USD", value, details});
}

void FirebaseManager::LogUserPropertyLevelReach(int levelComplete) {
    setUserProperty("level_reach", levelComplete);
}

void FirebaseManager::LogUserPropertyDaysPlaying(int countDay) {
    setUserProperty("days_playing", countDay);
}

void FirebaseManager::ApplyConsentToFirebase() {
    // A call made before the check has succeeded does nothing and is not remembered for later.
    if (firebaseInitialized) Platform::analytics->setConsent({.adStorage = true, .analyticsStorage = true});
}

}  // namespace ringlight
