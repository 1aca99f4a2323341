// The ad identifiers. An empty one turns its format off, but for the mediation's rewarded and interstitial ads.
#pragma once

#include <string>

#include "platform/mediation.h"

namespace ringlight {

struct ConfigIdsAds {
    /// Reads them from the build's settings, where each has its own name.
    static void load();

    // The mediation service.
    static inline std::string mediationKey;  ///< never to be logged
    static inline std::string RewardedAdUnitId;
    static inline std::string InterstitialAdUnitId;
    static inline std::string BannerAdUnitId;
    static inline std::string MAX_AOA_AdUnitId;  ///< when empty, app-open ads come from the second network
    static inline std::string MRecAdUnitId;
    static constexpr AdPosition bannerPosition = AdPosition::BottomCenter;
    static constexpr AdPosition adViewPositionMrec = AdPosition::TopCenter;

    // The second network.
    static inline std::string _adUnitId;  ///< the collapsible banner
    static inline std::string _adInterID;
    static inline std::string _adRewardID;
    static inline std::string ID_TIER_1, ID_TIER_2, ID_TIER_3;  ///< app-open ads, tried in this order
    static inline std::string _adNativeId;                      ///< native ads, which the game does not show
};

}  // namespace ringlight
