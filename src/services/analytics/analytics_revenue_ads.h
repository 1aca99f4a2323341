// Sums what full-screen ads earn, across runs, and reports the sum at every fifth and every tenth of them.
#pragma once

#include <string>

namespace ringlight {

struct ImpressionData {
    std::string CountryCode;
    std::string NetworkName;
    std::string AdUnitIdentifier;
    std::string Placement;
    double Revenue = 0;  ///< US dollars
    std::string AdFormat;
};

class AnalyticsRevenueAds {
public:
    static void SendEventAdsThreshold(const ImpressionData& data);

private:
    static void SendEventThreshold(const ImpressionData& data, int threshold);
};

}  // namespace ringlight
