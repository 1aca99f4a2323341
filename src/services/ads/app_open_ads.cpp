// The part of MaxAdsController that starts the second network, behind the consent form, and shows app-open ads.
#include <utility>

#include "engine/core/time.h"
#include "platform/on_main_thread.h"
#include "platform/platform.h"
#include "services/ads/ads_controller.h"
#include "services/ads/app_open_ad_manager.h"
#include "services/ads/config_ids_ads.h"
#include "services/analytics/firebase_manager.h"
#include "services/settings/debug_log.h"

namespace ringlight {
namespace {

using Error = std::optional<std::string>;

bool appOpenIsMediated() {
    return !ConfigIdsAds::MAX_AOA_AdUnitId.empty();
}

void loadAppOpen() {
    Platform::mediation->load(AdFormat::AppOpen, ConfigIdsAds::MAX_AOA_AdUnitId);
}

}  // namespace

void MaxAdsController::StartLoadAOA() {
    // With the form switched off, the network starts at once and the time scale is left alone.
    if (!Config::ENABLE_GMA_FLAG_GDPR) return startSecondNetwork();
    // The splash must not run out while the player reads the form.
    Time::setScale(0);
    Platform::consent->update({.underAgeOfConsent = false},
                              onMainThread(*this, [this](const Error& error) { onConsentUpdated(error); }));
}

void MaxAdsController::onConsentUpdated(const Error& error) {
    // A failed update takes the same exit as a closed form, so the time scale is restored on this
    // path too.
    if (error) return onConsentFormDismissed(error);
    Platform::consent->showFormIfRequired(
        onMainThread(*this, [this](const Error& formError) { onConsentFormDismissed(formError); }));
}

void MaxAdsController::onConsentFormDismissed(const Error& error) {
    // This comes before both early returns. Otherwise an error, or consent that allows no ads,
    // would leave the game at the scale of 0 that StartLoadAOA set.
    Time::setScale(timescaleCache);
    if (error) return logLine("{}", *error);
    if (!Platform::consent->canRequestAds()) return;
    startSecondNetwork();
    FirebaseManager::instance->ApplyConsentToFirebase();
}

void MaxAdsController::startSecondNetwork() {
    Platform::adNetwork->start(onMainThread(*this, [this] { onSecondNetworkStarted(); }));
}

void MaxAdsController::onSecondNetworkStarted() {
    // The flag is raised at the end of this method, so a repeated start callback changes nothing.
    if (secondNetworkStarted_) return;
    Platform::adNetwork->raiseCallbacksOnMainThread();
    AppOpenAdManager& network = AppOpenAdManager::Instance();
    // This must precede the loads below, because the manager's LoadBannerAd merely notes a wish
    // while `inited` is false.
    network.InitActive();
    if (!Config::appOpenAdsOn()) {
        Config::FIRST_LOAD_ADS_DONE = true;
    } else {
        // No app-open ad is to hold the other formats back, so their first loads go out now and
        // the chance at launch is marked as passed.
        if (!Config::isActiveAOA) {
            FirstLoadAOA_Done();
            network.showFirstOpen = true;
        }
        Active_FistLoadAOA();
    }
    secondNetworkStarted_ = true;
}

void MaxAdsController::CheckLoadPreAOAWhenChangeTypeUser() {
    if (secondNetworkStarted_ && Config::isActiveAOA_Switch) Active_FistLoadAOA();
}

void MaxAdsController::Active_FistLoadAOA() {
    // The first call passes and later ones return, so the app state watcher and the listener are
    // registered once, whichever caller comes first.
    if (std::exchange(isActiveLoadAOA_Real, true)) return;
    Platform::adNetwork->watchAppState(onMainThread(*this, [this](AppState state) { OnAppStateChanged(state); }));
    if (!appOpenIsMediated()) return AppOpenAdManager::Instance().LoadAd();
    // The listener is in place before the load, so that its answer finds a handler.
    listenToAppOpen();
    loadAppOpen();
}

void MaxAdsController::listenToAppOpen() {
    MediationListener on;
    on.loaded = [this] {
        // The first app-open ad to load releases the first loads of the other formats. For later
        // ads this call returns at once.
        FirstLoadAOA_Done();
        if (AppOpenAdManager::Instance().takeChanceAtLaunch()) ShowAdIfReady();
    };
    on.loadFailed = on.displayFailed = [](const std::string&) { loadAppOpen(); };
    on.displayed = [this] { isShowingAd = true; };
    on.hidden = [this] {
        loadAppOpen();
        isShowingAd = false;
        facade_.CloseAOAShow();
        postFor(*this, [] { Config::showInterOnPause = true; });
    };
    on.revenuePaid = reportFullScreenRevenue;
    listen(AdFormat::AppOpen, on);
}

void MaxAdsController::ShowAdIfReady() {
    if (!appOpenIsMediated()) return;
    // The conditions are tested inside the posted step, so they reflect the moment of showing and
    // not that of the request.
    postFor(*this, [this] {
        if (Config::GetRemoveAd() || isShowingAd) return;
        if (!Platform::mediation->isReady(AdFormat::AppOpen, ConfigIdsAds::MAX_AOA_AdUnitId)) return loadAppOpen();
        // Cleared before the ad covers the game: the return to the foreground then finds the flag
        // unarmed and does not open a second ad.
        Config::showInterOnPause = false;
        Platform::mediation->show(AdFormat::AppOpen, ConfigIdsAds::MAX_AOA_AdUnitId, {});
    });
}

void MaxAdsController::OnAppStateChanged(AppState state) {
    if (state != AppState::Foreground || !Config::isActiveAOA_Switch) return;
    postFor(*this, [this] {
        // The return from an ad or from the store finds the flag cleared, and only arms it again.
        const bool armed = std::exchange(Config::showInterOnPause, true);
        // For example, ShowInter clears the flag, the return from that ad reads false and sets
        // true, and the next return from the background reads true and may show an ad.
        if (!armed || AdsController::interAdShowing || AdsController::rewardAdShowing) return;
        if (appOpenIsMediated()) return ShowAdIfReady();
        AppOpenAdManager::Instance().ShowAdIfAvailable();
    });
}

void MaxAdsController::teardown() {
    // Withdraws the callback that Active_FistLoadAOA registered, which refers to this controller.
    if (Config::appOpenAdsOn() && Platform::adNetwork) Platform::adNetwork->watchAppState(nullptr);
}

}  // namespace ringlight
