// The ad mediation service, which serves every format of ad. Its callbacks may come from any thread.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/color.h"

namespace ringlight {

enum class AdFormat { Rewarded, Interstitial, AppOpen, Banner, MediumRectangle };

enum class AdPosition { TopCenter, BottomCenter };

/// What one showing of an ad has earned.
struct PaidImpression {
    double revenue = 0;  ///< US dollars
    std::string networkName;
    std::string unitId;
    std::string format;
    std::string placement;
};

/// The callbacks for one format. Any of them may be left empty.
struct MediationListener {
    std::function<void()> loaded;
    std::function<void(std::string error)> loadFailed;
    std::function<void()> displayed;
    std::function<void(std::string error)> displayFailed;
    std::function<void()> rewarded;
    std::function<void()> hidden;
    std::function<void(PaidImpression)> revenuePaid;
};

class MediationService {
public:
    virtual ~MediationService() = default;

    virtual void start(const std::string& key, std::function<void()> started) = 0;
    virtual std::string countryCode() const = 0;
    virtual void listen(AdFormat format, MediationListener listener) = 0;

    // Full-screen ads. A loaded ad can be shown once.
    virtual void load(AdFormat format, const std::string& unitId) = 0;
    virtual bool isReady(AdFormat format, const std::string& unitId) const = 0;
    virtual void show(AdFormat format, const std::string& unitId, const std::string& placement) = 0;

    struct ViewOptions {
        AdPosition position = AdPosition::BottomCenter;
        std::string placement;
        Color background = colors::kBlack;
        std::map<std::string, std::string> extras;
    };

    // The banner and the medium rectangle. A new view is hidden and starts loading at once.
    virtual void createView(AdFormat format, const std::string& unitId, const ViewOptions& options) = 0;
    virtual void setViewVisible(AdFormat format, const std::string& unitId, bool visible) = 0;
};

}  // namespace ringlight
