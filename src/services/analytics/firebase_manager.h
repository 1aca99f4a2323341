// Checks that analytics can run, starts the remote configuration, and sends the level, ad and revenue events.
#pragma once

#include "engine/scene/component.h"
#include "platform/analytics.h"

namespace ringlight {

/// Outlives the splash. Its events are dropped until the check has succeeded; user properties and revenue are not.
class FirebaseManager : public Component {
public:
    static inline Ref<FirebaseManager> instance;

    /// `level` is the player's level or a minigame's code.
    void LogLevelStart(int level);
    void LogShowReward(const std::string& pWhere, int curentLevel);
    void LogRewarded(const std::string& pWhere, int curentLevel);
    void LogShowInter(const std::string& pWhere, int curentLevel);
    /// Reports what an ad has earned, to analytics and to attribution.
    void LogValueAds(const std::string& ad_platform, const std::string& ad_source, const std::string& ad_unit_name,
                     const std::string& ad_format, double value, const std::string& currency,
                     const std::string& placement, const std::string& countryCode);
    static void LogUserPropertyLevelReach(int levelComplete);
    static void LogUserPropertyDaysPlaying(int countDay);
    /// Grants storage for ads and analytics.
    void ApplyConsentToFirebase();

    // Moments in an ad's life that are not reported.
    void LogCallShowVR() {}
    void LogCallShowInter() {}
    void LogAppOpenDisplayed() {}
    void LogInterDisplayed() {}
    void LogVRDisplayed() {}
    void LogInterSuccLoaded() {}
    void LogVRSuccLoaded() {}
    void LogBannerDisplayed() {}
    void LogMRECDisplayed() {}
    void LogNativeDisplayed() {}

    bool firebaseInitialized = false;

private:
    void awake() override;
    void start() override;
    void InitializeFirebase();
    void send(std::string_view event, const std::vector<Parameter>& parameters) const;
    void sendAdShow(std::string_view event, const std::string& placement, int level) const;
};

}  // namespace ringlight
