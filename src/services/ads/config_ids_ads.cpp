/*
 * Fills the ad identifiers from the build's settings and registers them with the run state for
 * restarts within one process. Loading must come before any code that tests an identifier for
 * emptiness to decide whether a format is on.
 */
#include "services/ads/config_ids_ads.h"

#include "engine/core/run_state.h"
#include "services/settings/build_settings.h"

namespace ringlight {

void ConfigIdsAds::load() {
    // Each row pairs a lookup key with the string that it fills. A new identifier needs a row here
    // and a place in the restart list below.
    const std::pair<const char*, std::string*> settings[] = {
        {"mediationKey", &mediationKey},
        {"RewardedAdUnitId", &RewardedAdUnitId},
        {"InterstitialAdUnitId", &InterstitialAdUnitId},
        {"BannerAdUnitId", &BannerAdUnitId},
        {"MAX_AOA_AdUnitId", &MAX_AOA_AdUnitId},
        {"MRecAdUnitId", &MRecAdUnitId},
        {"_adUnitId", &_adUnitId},
        {"_adInterID", &_adInterID},
        {"_adRewardID", &_adRewardID},
        {"ID_TIER_1", &ID_TIER_1},
        {"ID_TIER_2", &ID_TIER_2},
        {"ID_TIER_3", &ID_TIER_3},
        {"_adNativeId", &_adNativeId},
    };
    for (const auto& [name, target] : settings) *target = BuildSettings::get(name);
}

/// Another run in the same process starts with these as the first run did.
[[maybe_unused]] const bool kRestarts = RunState::keep(
    ConfigIdsAds::mediationKey, ConfigIdsAds::RewardedAdUnitId, ConfigIdsAds::InterstitialAdUnitId,
    ConfigIdsAds::BannerAdUnitId, ConfigIdsAds::MAX_AOA_AdUnitId, ConfigIdsAds::MRecAdUnitId, ConfigIdsAds::_adUnitId,
    ConfigIdsAds::_adInterID, ConfigIdsAds::_adRewardID, ConfigIdsAds::ID_TIER_1, ConfigIdsAds::ID_TIER_2,
    ConfigIdsAds::ID_TIER_3, ConfigIdsAds::_adNativeId);

}  // namespace ringlight
