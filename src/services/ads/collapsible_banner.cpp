// The second network's collapsible banner: how AppOpenAdManager loads it, and the timers that AdsController keeps for
// it.
#include "engine/core/random.h"
#include "platform/on_main_thread.h"
#include "platform/platform.h"
#include "services/ads/ads_controller.h"
#include "services/ads/app_open_ad_manager.h"
#include "services/ads/config_ids_ads.h"
#include "services/settings/config.h"

namespace ringlight {
namespace {

// A load with no answer after 6 seconds stops counting as running, so that LoadBannerAd accepts
// another.
constexpr float kLoadWatchdogSeconds = 6;
constexpr float kRetrySeconds = 5;
constexpr float kGlimpseSeconds = 1;

std::string newGuid() {
    // The fixed 4 and 8 are the version and variant digits of a random UUID. The other 30 digits
    // are drawn below.
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string guid = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
    for (char& c : guid)
        if (c == 'x') c = kDigits[Random::integer(0, 15)];
    return guid;
}

bool bannersOn() {
    return Config::ENABLE_BANNER_ACTIVE && Config::isActiveBanner;
}

}  // namespace

void AppOpenAdManager::LoadBannerAd() {
    // A request made before the network has started is remembered here, for CheckWaitLoadAd.
    isWaitBannerAd = !inited;
    if (!inited || ConfigIdsAds::_adUnitId.empty() || isActiveCountTimeLoaded) return;
    isActiveCountTimeLoaded = true;
    // Besides starting the watchdog, this cancels a pending retry, which this load makes needless.
    AdsController::instance->ResetActiveLoadBannerCollap(kLoadWatchdogSeconds);

    DestroyBannerView();
    // Both flags describe the ad of the view just destroyed. Until the new one loads,
    // ShowBannerAdCollap falls back on the mediation's banner.
    isBannerLoaded = isBannerCollapLoaded = false;
    _bannerView = Platform::adNetwork->createBanner(ConfigIdsAds::_adUnitId, AdPosition::BottomCenter);
    _bannerView->load({{"collapsible", "bottom"}, {"collapsible_request_id", newGuid()}},
                      {.loaded = onMainThread(*this, [this] { onBannerLoaded(); }),
                       .loadFailed = onMainThread(*this, [this](const std::string&) { onBannerFailed(); })});
}

void AppOpenAdManager::onBannerLoaded() {
    AdsController& facade = *AdsController::instance;
    isBannerLoaded = isBannerCollapLoaded = true;
    // Before the first showing the refresh wait starts here. Later waits are started by
    // ActiveResetBannerCollap.
    if (!firstShowBanner) facade.ActiveCountTimeResetCollapBanner();
    isActiveCountTimeLoaded = false;
    // A watchdog left running could release a later load too early: with this answer at 2 seconds
    // and a new load at 4, it would fire at 6, two seconds into that load.
    facade.CancelResetActiveLoadBannerCollap();

    if (AdsController::isCallShowBanner && !facade.backFillBannerCollap) {
        callAfter(kGlimpseSeconds, [this] { HideBannerCollap(); });
        return;
    }
    // Read before ShowBannerCollap, which sets the flag to true.
    const bool wanted = isActiveBannerCollap;
    ShowBannerCollap();
    if (wanted) return;
    // Back to false, so that a ShowBannerCollap call during the next second can be told apart and
    // keeps the banner on screen.
    isActiveBannerCollap = false;
    callAfter(kGlimpseSeconds, [this] {
        if (!isActiveBannerCollap) HideBannerCollap();
    });
}

void AppOpenAdManager::onBannerFailed() {
    isBannerLoaded = isBannerCollapLoaded = isActiveCountTimeLoaded = false;
    AdsController::instance->CancelResetActiveLoadBannerCollap();
    postFor(*this, [] { AdsController::instance->ReloadBannerCollapOnFailLoad(kRetrySeconds); });
}

void AppOpenAdManager::ShowBannerCollap() {
    // The wish is recorded even without a view: when the load started below succeeds,
    // onBannerLoaded finds it and leaves the banner visible.
    isActiveBannerCollap = firstShowBanner = true;
    if (!_bannerView) return LoadBannerAd();
    isBannerLoaded = false;
    AdsController& facade = *AdsController::instance;
    // The mediation's banner was standing in for this one, so it goes as this one appears.
    if (std::exchange(facade.backFillBannerCollap, false)) facade.HideBannerAd();
    _bannerView->setVisible(true);
}

void AppOpenAdManager::HideBannerCollap() {
    isActiveBannerCollap = false;
    if (_bannerView) _bannerView->setVisible(false);
}

void AppOpenAdManager::ResetShowBannerCollap() {
    // Without a view, ShowBannerCollap starts a load. An ad not yet seen, or a load still running,
    // is kept instead of being thrown away.
    if (firstShowBanner && !isActiveCountTimeLoaded && !isBannerLoaded) DestroyBannerView();
    ShowBannerCollap();
}

void AdsController::ResetActiveLoadBannerCollap(float seconds) {
    CancelReloadBannerCollapOnFailLoad();
    collapWatchdog_.callAfter(seconds, AppOpenAdManager::ResetActiveLoadBannerCollap);
}

void AdsController::CancelResetActiveLoadBannerCollap() {
    collapWatchdog_.cancelDelayedCalls();
}

void AdsController::ReloadBannerCollapOnFailLoad(float seconds) {
    CancelReloadBannerCollapOnFailLoad();
    collapRetry_.callAfter(seconds, [] { AppOpenAdManager::Instance().LoadBannerAd(); });
}

void AdsController::CancelReloadBannerCollapOnFailLoad() {
    collapRetry_.cancelDelayedCalls();
}

void AdsController::ActiveCountTimeResetCollapBanner() {
    canResetCollapBanner = false;
    // An older timer would otherwise allow the next refresh before the full delay has passed.
    collapRefresh_.cancelDelayedCalls();
    collapRefresh_.callAfter(TIME_DELAY_RESET_COLLAPBANNER, [this] { canResetCollapBanner = true; });
}

void AdsController::ShowBannerAdCollap() {
    if (!bannersOn() || Config::GetRemoveAd()) return;
    if (AppOpenAdManager::isBannerCollapLoaded) return AppOpenAdManager::Instance().ShowBannerCollap();
    backFillWithMediationBanner();
}

void AdsController::ActiveResetBannerCollap() {
    if (!bannersOn()) return;
    if (!AppOpenAdManager::isBannerCollapLoaded) return backFillWithMediationBanner();
    // Inside the delay the present ad is shown again. After it, a fresh one is requested and the
    // delay restarts.
    if (!canResetCollapBanner) return ShowBannerAdCollap();
    AppOpenAdManager::Instance().ResetShowBannerCollap();
    ActiveCountTimeResetCollapBanner();
}

void AdsController::HideBannerAdCollap() {
    AppOpenAdManager::Instance().HideBannerCollap();
    if (std::exchange(backFillBannerCollap, false) && isCallShowBanner) HideBannerAd();
}

void AdsController::backFillWithMediationBanner() {
    ShowBannerAd();
    backFillBannerCollap = true;
}

}  // namespace ringlight
