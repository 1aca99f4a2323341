/*
 * Keeps a separate count and revenue sum in the preferences for each of the thresholds 5 and 10.
 * An impression feeds both pairs, and a pair that reaches its threshold is zeroed while its sum
 * goes out as one event.
 */
#include "services/analytics/analytics_revenue_ads.h"

#include "engine/storage/preferences.h"
#include "services/analytics/firebase_tracking.h"
#include "services/settings/debug_log.h"

namespace ringlight {

void AnalyticsRevenueAds::SendEventAdsThreshold(const ImpressionData& data) {
    for (const int threshold : {5, 10}) SendEventThreshold(data, threshold);
}

void AnalyticsRevenueAds::SendEventThreshold(const ImpressionData& data, int threshold) {
    Preferences& preferences = Preferences::instance();
    const std::string countKey = fmt::format("NumberShowAdsThre{}", threshold);
    const std::string sumKey = fmt::format("revenueAd{}", threshold);
    // Widened to 64 bits before the addition, so a stored count at the int maximum cannot
    // overflow.
    const std::int64_t count = std::int64_t{preferences.getInt(countKey)} + 1;
    const double sum = preferences.getFloat(sumKey) + data.Revenue;
    logLine("log_number_{}", count);

    // With threshold 5, a stored count of 3 becomes 4 and is only saved; a stored 4 becomes 5,
    // which resets both entries and sends the sum.
    const bool reached = count >= threshold;
    preferences.setInt(countKey, reached ? 0 : static_cast<int>(count));
    preferences.setFloat(sumKey, reached ? 0 : static_cast<float>(sum));
    if (!reached) return;

    logLine("log_ads_{}", threshold);
    logLine("log_rev_{}", sum);
    const std::vector<Parameter> parameters{
        {"ad_platform", "applovin"},
        {"ad_source", data.NetworkName},
        {"ad_unit_name", data.AdUnitIdentifier},
        {"currency", "USD"},
        {"value", sum},
        {"placement", data.Placement},
        {"country_code", data.CountryCode},
        {"ad_format", data.AdFormat},
    };
    FirebaseTracking::logEvent(fmt::format("ad_impression_threshold_{}", threshold), parameters);
}

}  // namespace ringlight
