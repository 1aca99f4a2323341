// The registry's one adapter: it passes requests for interstitials and rewarded ads on to the facade.
#pragma once

#include "framework/ads/ad_func.h"

namespace ringlight {

class AdmobAdapterAuto : public AdAdapter {
public:
    void addInterstital();
    void addRewardAd();

private:
    class Interstitial;
    class RewardAd;
};

}  // namespace ringlight
