/*
 * Decides when ads start and whether a requested one may show, and leaves loading and showing to
 * admob. Interstitials are kept apart by a single moment, m_TimeShowInterstitial, which showing an
 * interstitial and closing any full-screen ad can move. Start-up goes from the consent popup,
 * where there is one to offer, to InitStart; the wait for the remote configuration ends in
 * ActiveFetchFirebaseDone, by answer or by watchdog. Delayed calls that must be cancelled
 * separately belong to separate objects.
 */
#include "services/ads/ads_controller.h"

#include "engine/core/run_state.h"
#include "engine/scene/stage.h"
#include "services/ads/app_open_ad_manager.h"
#include "services/ads/config_ids_ads.h"
#include "services/ads/popup_gdpr.h"
#include "services/analytics/firebase_manager.h"
#include "services/settings/debug_log.h"

namespace ringlight {
namespace {

const ComponentType<AdsController> type;

constexpr int kFrameRateUntilTheCoreStarts = 90;
constexpr float kFirstAdsSeconds = 10;
constexpr float kFetchWatchdogSeconds = 6;
constexpr int kMenuTickSeconds = 5;
constexpr SavedInt kConsentOffered{"showGDPR"};

// A negative span gives a moment in the past, which leaves the interstitial gate open at once.
WallClock::TimePoint fromNow(double seconds) {
    // A capping is a remote value and may be anything; this is thousands of years, and still fits the clock.
    constexpr double kLongest = 1e11;
    const std::chrono::duration<double> span{std::clamp(seconds, -kLongest, kLongest)};
    return WallClock::now() + std::chrono::round<std::chrono::milliseconds>(span);
}

}  // namespace

void AdsController::fields(Fields& f) {
    f.optional("popupGDPR", popupGDPR).optional("SplashObj", SplashObj).optional("objNotification", objNotification);
}

void AdsController::awake() {
    instance = this;
    m_TimeShowInterstitial = WallClock::now();
    ConfigIdsAds::load();
    Stage::keep(node());
    Time::setTargetFrameRate(kFrameRateUntilTheCoreStarts);
}

void AdsController::start() {
    // Without a popup, or once it has been offered, the ads start right away. Otherwise InitStart
    // is not called here and has to follow from the popup.
    if (!popupGDPR || kConsentOffered.isOn()) return InitStart();
    kConsentOffered.set(1);
    popupGDPR->setActive(true);
    popupGDPR->SetUp();
}

bool AdsController::isAskingConsent() const {
    return popupGDPR && popupGDPR->isActive();
}

void AdsController::InitStart() {
    if (SplashObj) SplashObj->setActive(true);
    admob.Setup();
    m_TimeShowInterstitial = WallClock::now();
    // After ten seconds the chance of an app-open ad at launch is used up: with showFirstOpen set,
    // an ad that loads later is kept but does not show by itself.
    callAfter(kFirstAdsSeconds, [this] {
        AppOpenAdManager::Instance().showFirstOpen = true;
        admob.FirstLoadAOA_Done();
    });
    startRoutine(startReminders());
}

Routine AdsController::startReminders() {
    co_await nextFrame();
    co_await nextFrame();
    if (objNotification) objNotification->setActive(true);
}

void AdsController::ActiveWaitFetchFirebase() {
    // Cancelling first means that a second call restarts the six seconds instead of leaving two
    // watchdogs.
    waitFetchFirebase.cancelDelayedCalls();
    waitFetchFirebase.callAfter(kFetchWatchdogSeconds, [this] { ActiveFetchFirebaseDone(); });
}

void AdsController::ActiveFetchFirebaseDone() {
    // The exchange returns the old value, so the first app-open load starts once even when this
    // runs twice; the steps below run each time.
    if (!std::exchange(startActiveLoadAOA, true)) admob.StartLoadAOA();
    // If the fetch answers first, the watchdog must not end the wait a second time.
    waitFetchFirebase.cancelDelayedCalls();
    Config::FirstCheckTypeUser();
    if (!Config::appOpenAdsOn()) Config::FIRST_LOAD_ADS_DONE = true;
}

void AdsController::CheckActiveChangeTypeUser() {
    admob.ActiveCheckFirst_LoadAD();
    admob.CheckLoadPreAOAWhenChangeTypeUser();
}

// All conditions must hold together. The time comparison is strict, so the gate is still shut at
// the exact moment it names.
bool AdsController::IsInterAdAvailable() const {
    return !Config::GetRemoveAd() && Config::currLevel >= VALUE_CONFIG_INTER_LEVEL_SHOW && Config::ACTIVE_INTER_ADS &&
           Config::isActiveInter && WallClock::now() > m_TimeShowInterstitial && admob.IsInterAvailable();
}

void AdsController::ShowInterAd(const AdAnswer& answer, const std::string& placement, bool fromPopupBack) {
    if (fromPopupBack && !Config::ENABLE_INTER_BACK_POPUP) return;
    if (!IsInterAdAvailable() || !admob.ShowInter(answer, placement)) return;
    // Shuts the gate as soon as the ad is accepted; CloseInterShow later sets it again, so the
    // capping then counts from the closing.
    m_TimeShowInterstitial = fromNow(CAPPING_TIME_INTER_BY_INTER_NOW);
    debugLog("ShowInterAds");
    FirebaseManager::instance->LogShowInter(placement, Config::currLevel);
}

bool AdsController::IsRewardedVideoAvailable() const {
    return Config::isActiveVideoReward && admob.IsRewardedVideoAvailable();
}

void AdsController::ShowRewardedVideo(const AdAnswer& answer, const std::string& placement) {
    if (!Config::isActiveVideoReward) return;
    // The caller hears the result before the rewarded ad is counted, and an empty answer is
    // allowed.
    const auto answerAndCount = [answer](bool earned) {
        if (answer) answer(earned);
        if (earned) Config::AddCountRewardedAds();
    };
    // False means that no ad was started, so the caller is told at once that nothing was earned.
    if (!admob.ShowRewardedVideo(answerAndCount, placement)) return answerAndCount(false);
    FirebaseManager::instance->LogShowReward(placement, Config::currLevel);
}

void AdsController::RewardVideoComplete(const std::string& placement) {
    FirebaseManager::instance->LogRewarded(placement, Config::currLevel);
}

void AdsController::ReloadVideoReward(float seconds) {
    callAfter(seconds, [this] { admob.LoadRewardedAd(); });
}

void AdsController::ReloadInter(float seconds) {
    callAfter(seconds, [this] { admob.LoadInterstitial(); });
}

void AdsController::CloseInterShow() {
    // Set outright, unlike the two below: the interstitial's own closing decides, even if that
    // brings the moment forward.
    m_TimeShowInterstitial = fromNow(CAPPING_TIME_INTER_BY_INTER_NOW);
}

void AdsController::CloseVideoRewarded() {
    // The later moment wins, so a rewarded ad can never shorten a wait. With the gate at second
    // 110, closing at 102 with a capping of 5 gives 107 and the gate stays at 110; a capping of 10
    // moves it to 112.
    m_TimeShowInterstitial = std::max(m_TimeShowInterstitial, fromNow(CAPPING_TIME_INTER_BY_REWARD_VIDEO_NOW));
}

void AdsController::CloseAOAShow() {
    m_TimeShowInterstitial = std::max(m_TimeShowInterstitial, fromNow(TIME_AOA_SHOWINTERTITIAL));
}

void AdsController::ShowBannerAd() {
    if (!Config::ENABLE_BANNER_ACTIVE || !Config::isActiveBanner) return;
    // The wish is recorded even for a player who has removed ads; only the call to show depends on
    // that.
    isCallShowBanner = true;
    if (!Config::GetRemoveAd()) admob.ShowBannerAd();
}

void AdsController::HideBannerAd() {
    isCallShowBanner = false;
    admob.HideBannerAd();
}

void AdsController::ShowMRec() {
    if (!Config::GetRemoveAd()) admob.ShowMRec();
}

void AdsController::HideMRec() {
    if (!Config::GetRemoveAd()) admob.HideMRec();
}

// Each tick adds five seconds and arms the next one. Ending the old chain first keeps a repeated
// call from counting the time twice.
void AdsController::ActiveCountTimeMenu() {
    EndCountTimeMenu();
    corCountMenu.callAfter(kMenuTickSeconds, [this] {
        Config::UpdateTimeMenu(kMenuTickSeconds);
        ActiveCountTimeMenu();
    });
}

/// Another run in the same process starts with these as the first run did.
[[maybe_unused]] const bool kRestarts =
    RunState::keep(AdsController::CAPPING_TIME_INTER_BY_INTER_NOW,
                   AdsController::CAPPING_TIME_INTER_BY_REWARD_VIDEO_NOW, AdsController::TIME_AOA_SHOWINTERTITIAL,
                   AdsController::VALUE_CONFIG_INTER_LEVEL_SHOW, AdsController::AOA_FIRST_OPEN_ACTIVE,
                   AdsController::TIME_DELAY_RESET_COLLAPBANNER, AdsController::VALUE_CONFIG_LEVEL_SHOW_RATE,
                   AdsController::AOA_RESUME_ACTIVE, AdsController::m_TimeShowInterstitial,
                   AdsController::isCallShowBanner, AdsController::interAdShowing, AdsController::rewardAdShowing);

}  // namespace ringlight
