// Drives the mediation service: loads, retries, shows and reports its ads, and turns to the second network without one.
#pragma once

#include <optional>

#include "framework/ads/ad_func.h"
#include "platform/mediation.h"
#include "services/ads/placement.h"

namespace ringlight {

class AdsController;
enum class AppState;

class MaxAdsController : public Object {
public:
    explicit MaxAdsController(AdsController& facade) : facade_(facade) {}

    /// Starts the mediation service. Loads that are asked for before it has started wait for it.
    void Setup();
    /// Starts the second network, after the consent form when that is switched on.
    void StartLoadAOA();
    void teardown();

    /// The splash has waited for the ads long enough. Acts once.
    void FirstLoadAOA_Done();
    /// Gives each format that this player may see its first load, on both networks.
    void ActiveCheckFirst_LoadAD();
    void CheckLoadPreAOAWhenChangeTypeUser();

    void LoadRewardedAd();
    bool IsRewardedVideoAvailable() const;
    /// False, and no answer, when neither network has an ad.
    bool ShowRewardedVideo(AdAnswer answer, const std::string& placement);

    void LoadInterstitial();
    bool IsInterAvailable() const;
    /// Answers inside the call with what it returns.
    bool ShowInter(const AdAnswer& answer, const std::string& placement);

    void Request_Banner2() { LoadBanner(); }
    void ShowBannerAd() { setBannerVisible(true); }
    void HideBannerAd() { setBannerVisible(false); }
    void ShowMRec() { setMRecVisible(true); }
    void HideMRec() { setMRecVisible(false); }

private:
    /// Banners and rectangles pay often and little, so their impressions are reported in batches of this size.
    static constexpr int MAX_IMP_BANNER = 5;
    static constexpr int MAX_IMP_MREC = 5;

    void onServiceStarted();
    void listenToRewarded();
    void listenToInterstitial();
    void listenToBanner();
    void createMRec();
    void onRewardReceived();
    void onRewardedHidden();
    void onBannerLoaded();

    void Active_FirstLoadRewardedAd();
    void Active_FirstLoadInterAd();
    void Active_FirstLoadBannerAd();
    void LoadBanner();
    void setBannerVisible(bool visible);
    void setMRecVisible(bool visible);

    /// Hands the listener's callbacks to the main thread, and registers it.
    void listen(AdFormat format, const MediationListener& listener);
    static void reportRevenue(const PaidImpression& impression);
    static void reportFullScreenRevenue(const PaidImpression& impression);
    static void reportInBatches(PaidImpression impression, double& sum, int& count, int batchSize);

    // In app_open_ads.cpp.
    void onConsentUpdated(const std::optional<std::string>& error);
    void onConsentFormDismissed(const std::optional<std::string>& error);
    void startSecondNetwork();
    void onSecondNetworkStarted();
    void Active_FistLoadAOA();
    void listenToAppOpen();
    void ShowAdIfReady();
    void OnAppStateChanged(AppState state);

    AdsController& facade_;
    bool isInitMax = false;
    bool isWaitActiveRewardAd = false, isWaitActiveInterAd = false, isWaitActiveBannerAd = false;
    bool isActiveLoadRewardAd = false, isActiveLoadInterAd = false, isActiveLoadBannerAd = false;
    int rewardedRetryAttempt = 0, interstitialRetryAttempt = 0;

    AdAnswer mOnRewardedAdCompleted;  ///< taken by the reward or by the close, whichever comes first
    std::string strWhere = kUnknownPlacement;

    bool bannerHasLoaded_ = false;
    bool isMRecAdActive = true;  ///< there is a rectangle to show
    bool isActiveMRec = false;   ///< and it is showing
    double revenueImpBannerCache = 0, revenueImpMrecCache = 0;
    int countImpBanner = 0, countImpMrec = 0;

    float timescaleCache = 1;  ///< restored after the consent form
    bool secondNetworkStarted_ = false;
    bool isActiveFirstLoadAOA = false;
    bool isActiveLoadAOA_Real = false;
    bool isShowingAd = false;  ///< an app-open ad of this service
};

}  // namespace ringlight
