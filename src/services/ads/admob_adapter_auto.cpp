#include "services/ads/admob_adapter_auto.h"

#include "services/ads/ads_controller.h"

namespace ringlight {
namespace {

/// The facade does its own loading, so these views never end the load that the registry asks of them.
class FacadeView : public AdView {
public:
    FacadeView() : AdView("") {}

    void processLoading() override {}

protected:
    AdAnswer report() {
        return [view = Ref<AdView>(this)](bool success) {
            if (view) view->onShowCallback(success);
        };
    }
};

}  // namespace

class AdmobAdapterAuto::Interstitial : public FacadeView {
    bool isReady() const override { return AdsController::instance->IsInterAdAvailable(); }
    /// Reports know every interstitial by the one placement.
    void processShow(const std::string& /*eventName*/) override {
        AdsController::instance->ShowInterAd(report(), kUnknownPlacement, false);
    }
};

class AdmobAdapterAuto::RewardAd : public FacadeView {
    bool isReady() const override { return AdsController::instance->IsRewardedVideoAvailable(); }
    void processShow(const std::string& eventName) override {
        AdsController::instance->ShowRewardedVideo(report(), eventName);
    }
};

void AdmobAdapterAuto::addInterstital() {
    add(AdType::Interstitial, std::make_unique<Interstitial>());
}

void AdmobAdapterAuto::addRewardAd() {
    add(AdType::Reward, std::make_unique<RewardAd>());
}

}  // namespace ringlight
