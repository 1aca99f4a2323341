// The ad facade: it starts the ads, decides whether one may show, and keeps interstitials apart.
#pragma once

#include "engine/scene/component.h"
#include "services/ads/max_ads_controller.h"

namespace ringlight {

class PopupGDPR;

/// Outlives the splash. Screens reach it through `AdFunc`; only the banner is shown and hidden here directly.
/// Fields, all optional: `popupGDPR`, `SplashObj` (shown when the ads start), `objNotification`.
class AdsController : public Component {
public:
    static inline Ref<AdsController> instance;

    // Settings, in force until the remote configuration or the user type replaces them. Times are in seconds.
    static inline double CAPPING_TIME_INTER_BY_INTER_NOW = 10;
    static inline double CAPPING_TIME_INTER_BY_REWARD_VIDEO_NOW = 10;
    static inline double TIME_AOA_SHOWINTERTITIAL = 1;
    static inline int VALUE_CONFIG_INTER_LEVEL_SHOW = 0;
    static inline bool AOA_FIRST_OPEN_ACTIVE = true;
    static inline float TIME_DELAY_RESET_COLLAPBANNER = 12;
    static inline int VALUE_CONFIG_LEVEL_SHOW_RATE = 0;  ///< nothing acts on it
    static inline bool AOA_RESUME_ACTIVE = true;         ///< nothing acts on it

    /// An interstitial may show only after this moment.
    static inline WallClock::TimePoint m_TimeShowInterstitial;
    static inline bool isCallShowBanner = true;  ///< the game wants the banner
    static inline bool interAdShowing = false;
    static inline bool rewardAdShowing = false;

    MaxAdsController admob{*this};

    void fields(Fields& f) override;

    /// Starts the ads: at once, or on the first launch when the consent popup has been answered.
    void InitStart();
    /// The first launch's consent question is on screen, still unanswered.
    bool isAskingConsent() const;
    /// Starts the watchdog that ends the wait for the remote configuration.
    void ActiveWaitFetchFirebase();
    /// The wait is over. It can end twice: by the watchdog, and by a late fetch.
    void ActiveFetchFirebaseDone();
    void ActiveFetchFailed() { ActiveFetchFirebaseDone(); }
    /// Loads what the user type has newly allowed.
    void CheckActiveChangeTypeUser();

    bool IsInterAdAvailable() const;
    /// Answers inside the call, or not at all when a gate refuses.
    void ShowInterAd(const AdAnswer& answer, const std::string& placement, bool fromPopupBack);
    bool IsRewardedVideoAvailable() const;
    /// Answers once, or not at all when rewarded ads are off or the ad fails to display.
    void ShowRewardedVideo(const AdAnswer& answer, const std::string& placement);
    void RewardVideoComplete(const std::string& placement);
    void ReloadVideoReward(float seconds);
    void ReloadInter(float seconds);

    // An ad has closed: each moves the interstitial gate.
    void CloseInterShow();
    void CloseVideoRewarded();
    void CloseAOAShow();

    void ShowBannerAd();
    void HideBannerAd();
    void ShowMRec();
    void HideMRec();

    void ActiveCountTimeMenu();
    void EndCountTimeMenu() { corCountMenu.cancelDelayedCalls(); }

    // In collapsible_banner.cpp.
    void ShowBannerAdCollap();
    void HideBannerAdCollap();
    void ActiveResetBannerCollap();
    /// A load that has not answered after this long stops blocking the next.
    void ResetActiveLoadBannerCollap(float seconds);
    void CancelResetActiveLoadBannerCollap();
    void ReloadBannerCollapOnFailLoad(float seconds);
    void CancelReloadBannerCollapOnFailLoad();
    void ActiveCountTimeResetCollapBanner();

    bool canResetCollapBanner = true;
    bool backFillBannerCollap = false;  ///< the mediation's banner stands in for the collapsible one

private:
    void awake() override;
    void start() override;
    void onDestroy() override { admob.teardown(); }
    Routine startReminders();
    void backFillWithMediationBanner();

    Ref<PopupGDPR> popupGDPR;
    Ref<Node> SplashObj;
    Ref<Node> objNotification;
    bool startActiveLoadAOA = false;

    // Each owns one kind of delayed call, which can thus be cancelled apart from the others.
    Object waitFetchFirebase, corCountMenu, collapWatchdog_, collapRetry_, collapRefresh_;
};

}  // namespace ringlight
