// Parts of the ads layer that this build does not use: a debug control, a native ad's view and two empty adapters.
#pragma once

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/scene/camera.h"
#include "framework/ads/ad_func.h"

namespace ringlight {

class TestAdmob : public Component {
public:
    /// Opens the second network's ad inspector.
    void ActiveDebugAdmob();
};

class ItemAdNative : public Component {
public:
    enum class Dimension { Width, Height, Both };

    void fields(Fields& f) override;
    void onLoaded() override;

    Ref<Image> bg, adIconGame, adChoices, adImage;
    Ref<Label> txtAdHeadline, txtAdBody, txtAdAdvertiser, txtAdCallToAction;
    Ref<Node> btnCallAction, noAdCover, itemRect;
    Ref<Canvas> canvas;
    Dimension fitBg = Dimension::Width;
    Vec2 limitFitSize{0};
    bool keepBgSize = false;
    bool autoUseBgSize = false;  ///< takes `limitFitSize` from the background, once
    float originalHeight = 0;
    bool isFirstSetupCallback = false;

private:
    void start() override { originalHeight = itemRect->size().y; }
};

/// Has the mediation adapter's operations, and never an ad.
struct EmptyAdsAdapter {
    void Setup() {}
    void StartLoadAOA() {}
    void FirstLoadAdsMax_WhenWaitFetch() {}
    void FirstLoadAOA_Done() {}
    void ActiveCheckFirst_LoadAD() {}
    void CheckLoadPreAOAWhenChangeTypeUser() {}
    void LoadRewardedAd() {}
    bool IsRewardedVideoAvailable() const { return false; }
    bool ShowRewardedVideo(const AdAnswer&, const std::string&) { return false; }
    void LoadInterstitial() {}
    bool IsInterAvailable() const { return false; }
    bool ShowInter(const AdAnswer&, const std::string&) { return false; }
    void Request_Banner2() {}
    void HideBannerAd() {}
    void ShowBannerAd() {}
    void ShowMRec() {}
    void HideMRec() {}
    void teardown() {}
    void onPause(bool) {}
};

inline namespace IronsourceController {
struct IronsourceAdsController : EmptyAdsAdapter {};
}  // namespace IronsourceController

inline namespace AdmobController {
struct AdmobAdsController : EmptyAdsAdapter {};
}  // namespace AdmobController

}  // namespace ringlight
