// Drives the second ad network: spare rewarded ads and interstitials, tiered app-open ads and a collapsible banner.
#pragma once

#include "engine/core/time.h"
#include "framework/ads/ad_func.h"
#include "platform/ad_network.h"
#include "services/ads/placement.h"

namespace ringlight {

class AppOpenAdManager : public Object {
public:
    static AppOpenAdManager& Instance();

    /// The network has started.
    void InitActive() { inited = true; }
    /// Issues the loads that were asked for before it had.
    void CheckWaitLoadAd();

    // Each loads its format the first time that it is called.
    void LoadRewardPre();
    void LoadInterPre();
    void LoadBannerPre();

    void LoadAd();
    /// Asks for an app-open ad, tier after tier, until one answers or all three have failed.
    void LoadAOA();
    bool IsAdAvailable() const;
    void ShowAdIfAvailable();
    /// For the first app-open ad that loads on either network: whether to show it now, as the ad at launch.
    bool takeChanceAtLaunch();

    void LoadInterstitialAd();
    bool isInterstitialReady() const { return canShow(_interstitialAd); }
    bool ShowInterstitialAd();

    void LoadRewardedAd();
    bool isRewardedReady() const { return canShow(_rewardedAd); }
    /// False, and no answer, when there is no ad.
    bool ShowRewardedAd(AdAnswer answer, const std::string& placement);

    // In collapsible_banner.cpp.
    void LoadBannerAd();
    void ShowBannerCollap();
    void HideBannerCollap();
    /// Shows a fresh banner in place of one that has been seen.
    void ResetShowBannerCollap();
    void DestroyBannerView() { _bannerView.reset(); }
    static void ResetActiveLoadBannerCollap() { isActiveCountTimeLoaded = false; }

    bool showFirstOpen = false;  ///< the chance of an app-open ad at launch has passed
    static inline bool isBannerCollapLoaded = false;

private:
    bool canShow(const std::shared_ptr<NetworkAd>& kept) const { return inited && kept && kept->canShow(); }
    void load(AdFormat format, const std::string& unitId, std::shared_ptr<NetworkAd>& kept);
    /// Hands the listener's callbacks to the main thread, and shows the ad.
    void show(NetworkAd& shown, const NetworkAd::Listener& listener);
    void onAppOpenAnswer(std::shared_ptr<NetworkAd> loaded, const std::string& error);
    NetworkAd::Listener appOpenListener();
    NetworkAd::Listener interstitialListener();
    NetworkAd::Listener rewardedListener();
    void answerRewarded(bool earned);
    void onBannerLoaded();
    void onBannerFailed();

    static inline bool inited = false;
    bool isActiveFirstLoad_Reward = false, isActiveFirstLoad_Inter = false, isActiveFirstLoad_Banner = false;
    bool isWaitRewardAd = false, isWaitInterAd = false, isWaitBannerAd = false;

    std::shared_ptr<NetworkAd> ad;  ///< the app-open ad
    WallClock::UtcPoint loadTime;
    int tierIndex = 1;
    bool isShowingAd = false;

    std::shared_ptr<NetworkAd> _interstitialAd;
    std::shared_ptr<NetworkAd> _rewardedAd;
    AdAnswer pendingAnswer_;
    std::string strWhere = kUnknownPlacement;

    std::unique_ptr<NetworkBanner> _bannerView;
    static inline bool isActiveCountTimeLoaded = false;  ///< a banner load is running
    static inline bool isActiveBannerCollap = false;     ///< the banner is meant to be seen
    static inline bool firstShowBanner = false;          ///< it has been shown at least once
    static inline bool isBannerLoaded = false;           ///< it holds an ad that has not been shown yet
    /// Another run in the same process starts with the statics as the first run did.
    static const bool restarts_;
};

}  // namespace ringlight
