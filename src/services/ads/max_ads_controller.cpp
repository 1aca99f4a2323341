/*
 * Loads and shows the mediation service's ads, with the second network as the reserve for rewarded
 * ads and interstitials. Setup starts the service; loads requested earlier are kept as wait flags
 * and issued by onServiceStarted once the listeners are in place. First loads of each format run
 * once, and also prompt the second network's spare. Service callbacks come through listen() to the
 * main thread, where they request the next ad, settle the player's answer and update the showing
 * flags that AdsController shares with the app-open code. Paid impressions go to analytics, singly
 * for full-screen ads and in batches for banners.
 */
#include "services/ads/max_ads_controller.h"

#include <utility>

#include "platform/on_main_thread.h"
#include "platform/platform.h"
#include "services/ads/ads_controller.h"
#include "services/ads/app_open_ad_manager.h"
#include "services/ads/config_ids_ads.h"
#include "services/analytics/analytics_revenue_ads.h"
#include "services/analytics/firebase_manager.h"
#include "services/settings/debug_log.h"

namespace ringlight {
namespace {

/// Counts a failed load and gives the wait before the next: 2, 4, 8 and so on up to 64 seconds.
float nextRetrySeconds(int& failuresInARow) {
    constexpr int kMostDoublings = 6;
    // The counter stops at 6, which bounds the shift at 1 << 6, or 64. A successful load sets it
    // back to 0, so the next failure waits 2 seconds again.
    failuresInARow = std::min(failuresInARow + 1, kMostDoublings);
    return static_cast<float>(1 << failuresInARow);
}

bool rewardedIsReady() {
    return Platform::mediation->isReady(AdFormat::Rewarded, ConfigIdsAds::RewardedAdUnitId);
}

bool interstitialIsReady() {
    return Platform::mediation->isReady(AdFormat::Interstitial, ConfigIdsAds::InterstitialAdUnitId);
}

}  // namespace

void MaxAdsController::Setup() {
    // Set before the start, because onServiceStarted reads it to decide whether to create the
    // view.
    isMRecAdActive = !ConfigIdsAds::MRecAdUnitId.empty();
    Platform::mediation->start(ConfigIdsAds::mediationKey, onMainThread(*this, [this] { onServiceStarted(); }));
}

void MaxAdsController::onServiceStarted() {
    // This has to come first: while it is false, the load methods called below would merely set
    // their wait flags again.
    isInitMax = true;
    debugLog("The mediation service has started");
    if (isMRecAdActive) createMRec();

    listenToRewarded();
    Active_FirstLoadRewardedAd();
    // If the first load was requested before the service started, its one-time flag is already
    // used up and the line above does nothing. The wait flag then brings the load about.
    if (isWaitActiveRewardAd) LoadRewardedAd();

    if (!ConfigIdsAds::BannerAdUnitId.empty()) {
        if (!ConfigIdsAds::_adUnitId.empty()) facade_.HideBannerAd();
        listenToBanner();
    }
    if (isWaitActiveBannerAd) LoadBanner();

    listenToInterstitial();
    if (isWaitActiveInterAd) LoadInterstitial();
}

void MaxAdsController::listen(AdFormat format, const MediationListener& listener) {
    // Handlers change game state and controller fields, so each callback is wrapped for the main
    // thread. A callback added to MediationListener has to be passed on here as well.
    Platform::mediation->listen(format, {
                                            .loaded = onMainThread(*this, listener.loaded),
                                            .loadFailed = onMainThread(*this, listener.loadFailed),
                                            .displayed = onMainThread(*this, listener.displayed),
                                            .displayFailed = onMainThread(*this, listener.displayFailed),
                                            .rewarded = onMainThread(*this, listener.rewarded),
                                            .hidden = onMainThread(*this, listener.hidden),
                                            .revenuePaid = onMainThread(*this, listener.revenuePaid),
                                        });
}

// First loads

void MaxAdsController::FirstLoadAOA_Done() {
    // Both the first loaded app-open ad and a start without one lead here. Whichever comes first
    // releases the loads, and the rest return.
    if (std::exchange(isActiveFirstLoadAOA, true)) return;
    Config::FIRST_LOAD_ADS_DONE = true;
    AppOpenAdManager::Instance().CheckWaitLoadAd();
    ActiveCheckFirst_LoadAD();
}

void MaxAdsController::ActiveCheckFirst_LoadAD() {
    // The formats keep separate one-time flags, so calling this again after a switch has been
    // turned on loads that format without repeating the others.
    if (Config::isActiveVideoReward) Active_FirstLoadRewardedAd();
    if (Config::isActiveInter) Active_FirstLoadInterAd();
    if (Config::isActiveBanner) Active_FirstLoadBannerAd();
}

void MaxAdsController::Active_FirstLoadRewardedAd() {
    // The flag is used up even if the service has not started. LoadRewardedAd then leaves a wait
    // flag, which onServiceStarted honours.
    if (std::exchange(isActiveLoadRewardAd, true)) return;
    LoadRewardedAd();
    AppOpenAdManager::Instance().LoadRewardPre();
}

void MaxAdsController::Active_FirstLoadInterAd() {
    if (std::exchange(isActiveLoadInterAd, true)) return;
    LoadInterstitial();
    AppOpenAdManager::Instance().LoadInterPre();
}

void MaxAdsController::Active_FirstLoadBannerAd() {
    if (std::exchange(isActiveLoadBannerAd, true)) return;
    LoadBanner();
    AppOpenAdManager::Instance().LoadBannerPre();
}

// Rewarded ads

void MaxAdsController::LoadRewardedAd() {
    // Before the start this records the wish, and afterwards it clears it and loads.
    isWaitActiveRewardAd = !isInitMax;
    if (isInitMax) Platform::mediation->load(AdFormat::Rewarded, ConfigIdsAds::RewardedAdUnitId);
}

bool MaxAdsController::IsRewardedVideoAvailable() const {
    return rewardedIsReady() || AppOpenAdManager::Instance().isRewardedReady();
}

bool MaxAdsController::ShowRewardedVideo(AdAnswer answer, const std::string& placement) {
    // Kept for onRewardReceived, which passes it to the facade with the completed reward.
    strWhere = placementOrUnknown(placement);
    // An answer left from an earlier show is dropped, so that it cannot be called for this one,
    // even when the second network takes over below.
    mOnRewardedAdCompleted = nullptr;
    if (!rewardedIsReady()) return AppOpenAdManager::Instance().ShowRewardedAd(std::move(answer), placement);

    // Stored before the show, since the reward and hidden callbacks take it from this field. The
    // true returned below means that an ad was requested, not that a reward was earned.
    mOnRewardedAdCompleted = std::move(answer);
    Config::showInterOnPause = false;
    Platform::mediation->show(AdFormat::Rewarded, ConfigIdsAds::RewardedAdUnitId, placement);
    return true;
}

void MaxAdsController::listenToRewarded() {
    MediationListener on;
    on.loaded = [this] {
        rewardedRetryAttempt = 0;
        debugLog("Rewarded ad loaded");
    };
    on.loadFailed = [this](const std::string& error) {
        debugLog("Rewarded ad failed to load with error code: {}", error);
        // The facade runs the delayed retry. With no success in between, the waits grow from 2 to
        // 64 seconds.
        facade_.ReloadVideoReward(nextRetrySeconds(rewardedRetryAttempt));
    };
    on.displayed = [] {
        AdsController::rewardAdShowing = true;
        debugLog("Rewarded ad displayed");
    };
    on.displayFailed = [this](const std::string& error) {
        debugLog("Rewarded ad failed to display with error code: {}", error);
        LoadRewardedAd();
        postFor(*this, [] { AdsController::rewardAdShowing = false; });
    };
    on.rewarded = [this] { onRewardReceived(); };
    on.hidden = [this] { onRewardedHidden(); };
    on.revenuePaid = reportFullScreenRevenue;
    listen(AdFormat::Rewarded, on);
}

void MaxAdsController::onRewardReceived() {
    debugLog("Rewarded ad received reward");
    // The answer is taken out of the field now, not in the posted step, so an onRewardedHidden
    // that follows finds null and does not also answer false. The placement is copied because
    // another show could replace `strWhere` before the step runs.
    postFor(*this, [this, answer = std::exchange(mOnRewardedAdCompleted, nullptr), placement = strWhere] {
        if (answer) answer(true);
        facade_.RewardVideoComplete(placement);
        AdsController::rewardAdShowing = false;
    });
}

void MaxAdsController::onRewardedHidden() {
    debugLog("Rewarded ad dismissed");
    LoadRewardedAd();
    // An answer still here means that no reward arrived before the ad closed, so the player gets
    // false. After a reward the field is empty and only the closing is reported.
    postFor(*this, [this, answer = std::exchange(mOnRewardedAdCompleted, nullptr)] {
        facade_.CloseVideoRewarded();
        if (answer) answer(false);
        // Lowered in the posted step, after the answer has run. Until then OnAppStateChanged opens
        // no app-open ad.
        AdsController::rewardAdShowing = false;
    });
}

// Interstitials

void MaxAdsController::LoadInterstitial() {
    isWaitActiveInterAd = !isInitMax;
    if (isInitMax) Platform::mediation->load(AdFormat::Interstitial, ConfigIdsAds::InterstitialAdUnitId);
}

bool MaxAdsController::IsInterAvailable() const {
    return interstitialIsReady() || AppOpenAdManager::Instance().isInterstitialReady();
}

bool MaxAdsController::ShowInter(const AdAnswer& answer, const std::string& placement) {
    // Tested once and kept, because showing the ad may change what is ready, and the choice of
    // network below must agree with it.
    const bool mediated = interstitialIsReady();
    if (mediated) {
        Config::showInterOnPause = false;
        Platform::mediation->show(AdFormat::Interstitial, ConfigIdsAds::InterstitialAdUnitId,
                                  placementOrUnknown(placement));
    }
    const bool shown = mediated || AppOpenAdManager::Instance().ShowInterstitialAd();
    // Unlike the rewarded answer, this one is given at once: it says whether an ad was put up, and
    // does not wait for it to close.
    if (answer) answer(shown);
    return shown;
}

void MaxAdsController::listenToInterstitial() {
    // A failed display and a normal close share these steps: the next ad is requested, and the
    // showing flag is lowered in a posted step. It is captured by value below, since this local is
    // gone when the callbacks run.
    const auto ended = [this] {
        LoadInterstitial();
        postFor(*this, [] { AdsController::interAdShowing = false; });
    };
    MediationListener on;
    on.loaded = [this] {
        interstitialRetryAttempt = 0;
        debugLog("Interstitial loaded");
    };
    on.loadFailed = [this](const std::string& error) {
        debugLog("Interstitial failed to load with error code: {}", error);
        facade_.ReloadInter(nextRetrySeconds(interstitialRetryAttempt));
    };
    on.displayed = [] {
        AdsController::interAdShowing = true;
        debugLog("Interstitial displayed");
    };
    on.displayFailed = [ended](const std::string&) { ended(); };
    on.hidden = [this, ended] {
        debugLog("Interstitial dismissed");
        ended();
        facade_.CloseInterShow();
    };
    on.revenuePaid = reportFullScreenRevenue;
    listen(AdFormat::Interstitial, on);
}

// The banner and the medium rectangle

void MaxAdsController::LoadBanner() {
    isWaitActiveBannerAd = !isInitMax;
    // Without an identifier no view is created, and the wait flag has already been brought up to
    // date.
    if (!isInitMax || ConfigIdsAds::BannerAdUnitId.empty()) return;
    const MediationService::ViewOptions options{
        .position = ConfigIdsAds::bannerPosition,
        .placement = "Banner",
        .background = colors::kBlack.withAlpha(0),
        .extras = {{"adaptive_banner", "true"}},
    };
    Platform::mediation->createView(AdFormat::Banner, ConfigIdsAds::BannerAdUnitId, options);
}

void MaxAdsController::listenToBanner() {
    MediationListener on;
    on.loaded = [this] { onBannerLoaded(); };
    on.revenuePaid = [this](const PaidImpression& impression) {
        // The sum and the count are members passed by reference, so they carry over from one
        // impression to the next. The medium rectangle has its own pair.
        reportInBatches(impression, revenueImpBannerCache, countImpBanner, MAX_IMP_BANNER);
    };
    listen(AdFormat::Banner, on);
}

void MaxAdsController::onBannerLoaded() {
    // Later loads only refresh the picture.
    if (std::exchange(bannerHasLoaded_, true)) return;
    postFor(*this, [this] {
        // The wish is true from the start, so it alone would show a banner that is switched off or paid off.
        const bool allowed = Config::ENABLE_BANNER_ACTIVE && !Config::GetRemoveAd();
        // Reached once, after the first load. If the banner is unwanted or not allowed it is
        // hidden, whatever the medium rectangle is doing.
        if (!AdsController::isCallShowBanner || !allowed) return HideBannerAd();
        // A visible medium rectangle keeps the banner from being shown here.
        if (!isActiveMRec) ShowBannerAd();
    });
}

void MaxAdsController::setBannerVisible(bool visible) {
    // LoadBanner creates no view for an empty identifier, so there is nothing to show or hide.
    if (ConfigIdsAds::BannerAdUnitId.empty()) return;
    Platform::mediation->setViewVisible(AdFormat::Banner, ConfigIdsAds::BannerAdUnitId, visible);
}

void MaxAdsController::createMRec() {
    MediationListener on;
    on.revenuePaid = [this](const PaidImpression& impression) {
        reportInBatches(impression, revenueImpMrecCache, countImpMrec, MAX_IMP_MREC);
    };
    // Registered before the view is created, so that its first paid impression is counted.
    listen(AdFormat::MediumRectangle, on);
    Platform::mediation->createView(AdFormat::MediumRectangle, ConfigIdsAds::MRecAdUnitId,
                                    {.position = ConfigIdsAds::adViewPositionMrec});
}

void MaxAdsController::setMRecVisible(bool visible) {
    if (ConfigIdsAds::MRecAdUnitId.empty()) return;
    Platform::mediation->setViewVisible(AdFormat::MediumRectangle, ConfigIdsAds::MRecAdUnitId, visible);
    // Remembered for onBannerLoaded, which leaves the banner alone while this is true.
    isActiveMRec = visible;
}

// Revenue

void MaxAdsController::reportRevenue(const PaidImpression& impression) {
    FirebaseManager::instance->LogValueAds("AppLovin", impression.networkName, impression.unitId, impression.format,
                                           impression.revenue, "USD", impression.placement,
                                           Platform::mediation->countryCode());
}

void MaxAdsController::reportFullScreenRevenue(const PaidImpression& impression) {
    // Each full-screen impression is reported twice: as a single value, and to the threshold
    // events.
    reportRevenue(impression);
    AnalyticsRevenueAds::SendEventAdsThreshold({
        .CountryCode = Platform::mediation->countryCode(),
        .NetworkName = impression.networkName,
        .AdUnitIdentifier = impression.unitId,
        .Placement = impression.placement,
        .Revenue = impression.revenue,
        .AdFormat = impression.format,
    });
}

void MaxAdsController::reportInBatches(PaidImpression impression, double& sum, int& count, int batchSize) {
    // With a batch size of 3 and revenues of 0.01, 0.02 and 0.03, the first two calls return
    // early, and the third reports 0.06 and resets both totals. A batch still unfilled is not
    // reported.
    sum += impression.revenue;
    if (++count < batchSize) return;
    count = 0;
    // The impression is a copy, so its revenue can be overwritten with the sum. The network, unit
    // and placement reported are those of the batch's last impression.
    impression.revenue = std::exchange(sum, 0);
    reportRevenue(impression);
}

}  // namespace ringlight
