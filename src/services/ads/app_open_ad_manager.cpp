/*
 * Loads and shows app-open, interstitial and rewarded ads through the platform's ad network,
 * keeping at most one loaded ad of each kind. Interstitials and rewarded ads share load() and
 * show(), while app-open ads try up to three unit ids in turn. The network's answers pass through
 * onMainThread before they touch any state here. An ad that closes or fails to open is followed by
 * a request for the next, and interstitial or rewarded requests made before `inited` is set are
 * noted in wait flags for CheckWaitLoadAd to repeat.
 */
#include "services/ads/app_open_ad_manager.h"

#include <utility>

#include "engine/core/run_state.h"
#include "platform/on_main_thread.h"
#include "platform/platform.h"
#include "services/ads/ads_controller.h"
#include "services/ads/config_ids_ads.h"
#include "services/settings/debug_log.h"

namespace ringlight {
namespace {

// An app-open ad of this age or older counts as missing, and asking for it loads a new one.
constexpr std::chrono::hours kAppOpenLifetime{4};
// Pointers rather than copies, so LoadAOA reads each id as it stands at the time of the request.
constexpr std::array kTiers{&ConfigIdsAds::ID_TIER_1, &ConfigIdsAds::ID_TIER_2, &ConfigIdsAds::ID_TIER_3};

/// A listener that logs all that happens to an interstitial or a rewarded ad, and keeps its `showing` flag up.
NetworkAd::Listener fullScreenListener(const char* title, bool& showing, std::function<void()> closed,
                                       std::function<void()> failed) {
    // The callbacks hold on to the title pointer and the reference to the flag after this function
    // returns, so callers pass a string literal and a static flag.
    NetworkAd::Listener on;
    on.paid = [title](double value, const std::string& currency) {
        debugLog("{} ad paid {} {}.", title, value, currency);
    };
    on.impression = [title] { debugLog("{} ad recorded an impression.", title); };
    on.clicked = [title] { debugLog("{} ad was clicked.", title); };
    // The flag goes up here, when the ad really opens; lowering it is left to the `closed` and
    // `failed` functions of the caller.
    on.opened = [title, &showing] {
        debugLog("{} ad full screen content opened.", title);
        showing = true;
    };
    on.closed = [title, closed = std::move(closed)] {
        debugLog("{} ad full screen content closed.", title);
        closed();
    };
    on.failedToOpen = [title, failed = std::move(failed)](const std::string& error) {
        debugLog("{} ad failed to open full screen content with error : {}", title, error);
        failed();
    };
    return on;
}

}  // namespace

AppOpenAdManager& AppOpenAdManager::Instance() {
    // Made afresh for each run, so that a run in the same process after another finds none of its loads or tries.
    static std::unique_ptr<AppOpenAdManager> instance;
    [[maybe_unused]] static const bool restarts = RunState::keep(instance);
    if (!instance) instance = std::make_unique<AppOpenAdManager>();
    return *instance;
}

// Repeats the requests that came too early. The rewarded and interstitial loads set their flag to
// !inited, so once `inited` is true, repeating them also clears it.
void AppOpenAdManager::CheckWaitLoadAd() {
    if (isWaitRewardAd) LoadRewardedAd();
    if (isWaitInterAd) LoadInterstitialAd();
    if (isWaitBannerAd) LoadBannerAd();
}

void AppOpenAdManager::LoadRewardPre() {
    // The exchange lets the first call through and turns later ones away, so this preload happens
    // once.
    if (!std::exchange(isActiveFirstLoad_Reward, true)) LoadRewardedAd();
}

void AppOpenAdManager::LoadInterPre() {
    if (!std::exchange(isActiveFirstLoad_Inter, true)) LoadInterstitialAd();
}

void AppOpenAdManager::LoadBannerPre() {
    if (std::exchange(isActiveFirstLoad_Banner, true)) return;
    HideBannerCollap();
    LoadBannerAd();
}

// The answer writes to `kept` long after this returns, so it must refer to a member and never to a
// local. Before `inited`, or with an empty id, an ad already held is left as it is.
void AppOpenAdManager::load(AdFormat format, const std::string& unitId, std::shared_ptr<NetworkAd>& kept) {
    if (!inited || unitId.empty()) return;
    // The old ad is let go before the request, so a failed load leaves the slot empty.
    kept.reset();
    const bool rewarded = format == AdFormat::Rewarded;
    debugLog("Loading the {} ad.", rewarded ? "rewarded" : "interstitial");
    // A failed load is not tried again: this network is only a spare.
    const auto done = [&kept, rewarded](std::shared_ptr<NetworkAd> loaded, const std::string& error) {
        if (!loaded)
            return debugLog("{} ad failed to load an ad with error : {}", rewarded ? "Rewarded" : "interstitial",
                            error);
        debugLog("{} ad loaded with response : {}", rewarded ? "Rewarded" : "Interstitial", loaded->responseInfo());
        kept = std::move(loaded);
    };
    Platform::adNetwork->load(format, unitId, onMainThread(*this, done));
}

void AppOpenAdManager::show(NetworkAd& shown, const NetworkAd::Listener& listener) {
    Config::showInterOnPause = false;
    // Every callback is wrapped for the main thread, so the listeners can change members and
    // static flags without locks.
    shown.show({
        .opened = onMainThread(*this, listener.opened),
        .failedToOpen = onMainThread(*this, listener.failedToOpen),
        .impression = onMainThread(*this, listener.impression),
        .clicked = onMainThread(*this, listener.clicked),
        .paid = onMainThread(*this, listener.paid),
        .rewarded = onMainThread(*this, listener.rewarded),
        .closed = onMainThread(*this, listener.closed),
    });
}

// App-open ads

void AppOpenAdManager::LoadAd() {
    postFor(*this, [this] { LoadAOA(); });
}

void AppOpenAdManager::LoadAOA() {
    // tierIndex counts from 1, so tier 1 reads kTiers[0]; it has to stay between 1 and 3 here.
    const std::string& unitId = *kTiers[tierIndex - 1];
    if (unitId.empty()) return;
    debugLog("Start request Open App Ads Tier {}", tierIndex);
    const auto done = [this](std::shared_ptr<NetworkAd> loaded, const std::string& error) {
        onAppOpenAnswer(std::move(loaded), error);
    };
    Platform::adNetwork->load(AdFormat::AppOpen, unitId, onMainThread(*this, done));
}

void AppOpenAdManager::onAppOpenAnswer(std::shared_ptr<NetworkAd> loaded, const std::string& error) {
    if (!loaded) {
        logLine("Failed to load the ad. (reason: {}), tier {}", error, tierIndex);
        // A failure on tier 1 requests tier 2, and one on tier 2 requests tier 3. After tier 3 the
        // index becomes 4, the chain stops, and resetting it to 1 lets the next request begin at
        // the top.
        if (++tierIndex <= std::ssize(kTiers)) return LoadAOA();
        tierIndex = 1;
        return;
    }
    // The ad and its load time are stored before anything is shown, because IsAdAvailable needs
    // both.
    ad = std::move(loaded);
    tierIndex = 1;
    loadTime = WallClock::utcNow();
    AdsController::instance->admob.FirstLoadAOA_Done();
    if (takeChanceAtLaunch()) ShowAdIfAvailable();
}

// Gives at most one automatic show per run. Setting showFirstOpen uses up the chance even if the
// checks on the last line then refuse; when AOA_FIRST_OPEN_ACTIVE is off, the chance is left
// unspent. The ten-second timer in AdsController uses it up as well.
bool AppOpenAdManager::takeChanceAtLaunch() {
    if (showFirstOpen || !AdsController::AOA_FIRST_OPEN_ACTIVE) return false;
    showFirstOpen = true;
    return Config::ENABLE_AOA_ACTIVE && Config::isActiveAOA;
}

bool AppOpenAdManager::IsAdAvailable() const {
    return ad && WallClock::utcNow() - loadTime < kAppOpenLifetime;
}

// The checks sit inside the posted call, so they see the state at the time it runs. A missing or
// expired ad leads to a load instead of a show.
void AppOpenAdManager::ShowAdIfAvailable() {
    postFor(*this, [this] {
        if (Config::GetRemoveAd()) return;
        if (!IsAdAvailable()) return LoadAOA();
        // Keeps a second request from showing the ad again while it is open.
        if (!isShowingAd) show(*ad, appOpenListener());
    });
}

NetworkAd::Listener AppOpenAdManager::appOpenListener() {
    NetworkAd::Listener on;
    on.opened = [this] {
        debugLog("Displayed app open ad");
        isShowingAd = true;
    };
    on.failedToOpen = [this](const std::string& error) {
        debugLog("Failed to present the ad (reason: {})", error);
        // An ad that could not open is dropped, so IsAdAvailable stays false until its replacement
        // has loaded.
        ad.reset();
        LoadAOA();
    };
    on.impression = [] { debugLog("Recorded ad impression"); };
    on.paid = [](double value, const std::string& currency) {
        debugLog("Received paid event. (currency: {}, value: {}", currency, value);
    };
    on.closed = [this] {
        debugLog("Closed app open ad");
        ad.reset();
        isShowingAd = false;
        LoadAOA();
        // Holds interstitials back for a moment, so that one does not follow straight after the
        // app-open ad.
        AdsController::instance->CloseAOAShow();
        // Undoes the change that show() made to this flag.
        postFor(*this, [] { Config::showInterOnPause = true; });
    };
    return on;
}

// Interstitials

void AppOpenAdManager::LoadInterstitialAd() {
    // Notes the request if it comes before `inited`, when load() would ignore it; a later call
    // clears the note.
    isWaitInterAd = !inited;
    load(AdFormat::Interstitial, ConfigIdsAds::_adInterID, _interstitialAd);
}

// False means that nothing was shown and no listener will fire, so the caller can turn to
// something else.
bool AppOpenAdManager::ShowInterstitialAd() {
    if (ConfigIdsAds::_adInterID.empty()) return false;
    if (!isInterstitialReady()) {
        debugLog("Interstitial ad is not ready yet.");
        return false;
    }
    debugLog("Showing interstitial ad.");
    show(*_interstitialAd, interstitialListener());
    return true;
}

NetworkAd::Listener AppOpenAdManager::interstitialListener() {
    // Shared by closing and failing to open: both need a new ad and the flag lowered, but only a
    // closed ad restarts the capping.
    const auto ended = [this] {
        LoadInterstitialAd();
        postFor(*this, [] { AdsController::interAdShowing = false; });
    };
    const auto closed = [ended] {
        ended();
        AdsController::instance->CloseInterShow();
    };
    return fullScreenListener("Interstitial", AdsController::interAdShowing, closed, ended);
}

// Rewarded ads

void AppOpenAdManager::LoadRewardedAd() {
    isWaitRewardAd = !inited;
    load(AdFormat::Rewarded, ConfigIdsAds::_adRewardID, _rewardedAd);
}

bool AppOpenAdManager::ShowRewardedAd(AdAnswer answer, const std::string& placement) {
    if (ConfigIdsAds::_adRewardID.empty()) return false;
    // Kept in a member because the reward is reported under this placement later, from the
    // listener.
    strWhere = placementOrUnknown(placement);
    if (!isRewardedReady()) return false;
    // Stored only once an ad is ready. When this returns false, the answer has not been called and
    // remains the caller's to give.
    pendingAnswer_ = std::move(answer);
    show(*_rewardedAd, rewardedListener());
    return true;
}

NetworkAd::Listener AppOpenAdManager::rewardedListener() {
    const auto closed = [this] {
        LoadRewardedAd();
        postFor(*this, [this] {
            // Closing answers false only if no reward came before it. After a reward,
            // pendingAnswer_ is already empty and this call does nothing.
            answerRewarded(false);
            AdsController::instance->CloseVideoRewarded();
            AdsController::rewardAdShowing = false;
        });
    };
    // A failed opening gives no answer and moves no gate; it loads the next ad and lowers the
    // flag.
    const auto failed = [this] {
        LoadRewardedAd();
        postFor(*this, [] { AdsController::rewardAdShowing = false; });
    };
    NetworkAd::Listener on = fullScreenListener("Rewarded", AdsController::rewardAdShowing, closed, failed);
    on.rewarded = [this] {
        postFor(*this, [this] {
            answerRewarded(true);
            AdsController::instance->RewardVideoComplete(strWhere);
        });
    };
    return on;
}

void AppOpenAdManager::answerRewarded(bool earned) {
    // The answer is taken out before it is called, so each one runs at most once, and an answer
    // that starts another ad can store a new one without losing it.
    if (const AdAnswer answer = std::exchange(pendingAnswer_, nullptr)) answer(earned);
}

// These are static, so making the instance afresh does not reset them; they are registered
// separately for the next run.
const bool AppOpenAdManager::restarts_ = RunState::keep(isBannerCollapLoaded, inited, isActiveCountTimeLoaded,
                                                        isActiveBannerCollap, firstShowBanner, isBannerLoaded);

}  // namespace ringlight
