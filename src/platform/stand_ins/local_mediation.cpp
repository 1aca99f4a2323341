// The stand-in for the mediation service.
#include <set>

#include "platform/stand_ins/courier.h"
#include "platform/stand_ins/house_ads.h"
#include "platform/stand_ins/makers.h"

namespace ringlight::StandIns {
namespace {

constexpr int kRefreshFrames = 30 * 60;
constexpr double kStripRevenue = 0.0002;

// `at` throws for a format that is not in the table, so a new `AdFormat` that can pay needs an
// entry here.
PaidImpression impressionOf(AdFormat format, double revenue, const std::string& unitId, const std::string& placement) {
    static const std::map<AdFormat, const char*> kNames{
        {AdFormat::Rewarded, "REWARDED"}, {AdFormat::Interstitial, "INTER"},   {AdFormat::AppOpen, "APPOPEN"},
        {AdFormat::Banner, "BANNER"},     {AdFormat::MediumRectangle, "MREC"},
    };
    return {revenue, "house", unitId, kNames.at(format), placement};
}

// Full-screen ads and strips take separate paths. A full-screen format moves from `loading_` to
// `loaded_`, and `show` takes it out again, so every showing needs a load of its own. A strip is
// made once by `createView` and from then on keeps loading through `refreshAfter`. Both end their
// loads in `reportLoad`.
class LocalMediation : public MediationService, public Object {
public:
    void start(const std::string& /*key*/, Action started) override {
        // Until these frames have passed `started_` is false, and a load that ends in that time
        // reports no fill.
        Courier::after(kStartFrames, *this, [this, started] {
            started_ = true;
            Courier::send(started);
        });
    }

    std::string countryCode() const override { return "ZZ"; }
    void listen(AdFormat format, MediationListener listener) override { listeners_[format] = std::move(listener); }

    void load(AdFormat format, const std::string& /*unitId*/) override {
        // A second request for a format that is still loading is dropped, so the game gets one
        // result for the load under way and not two.
        if (!loading_.insert(format).second) return;
        Courier::after(kLoadFrames, *this, [this, format] {
            // Cleared whether or not an ad came, or a format that once got no fill could not be
            // loaded again.
            loading_.erase(format);
            if (reportLoad(format)) loaded_.insert(format);
        });
    }

    bool isReady(AdFormat format, const std::string& /*unitId*/) const override {
        // `adsFill` is asked again here, so an ad that has loaded stops being ready while that
        // returns false, yet it stays in `loaded_`.
        return loaded_.contains(format) && adsFill();
    }

    void show(AdFormat format, const std::string& unitId, const std::string& placement) override {
        const MediationListener& on = listeners_[format];
        // Both callbacks capture a copy of the listener, so they still reach the one that was set
        // at the time of the showing if `listen` replaces it while the card is open.
        const auto rewarded = [on] { Courier::send(on.rewarded); };
        const auto closed = [on] { Courier::send(on.hidden); };
        // The erase comes first and uses up the ad even when the card then refuses to show. After
        // one load, a second `show` finds nothing to erase, leaves the card alone and reports a
        // failed display.
        if (loaded_.erase(format) == 0 || !HouseCard::show(format, rewarded, closed))
            return Courier::send(on.displayFailed, kDisplayFailed);
        Courier::send(on.displayed);
        Courier::send(on.revenuePaid, impressionOf(format, kCardRevenue, unitId, placement));
    }

    void createView(AdFormat format, const std::string& unitId, const ViewOptions& options) override {
        // A repeated call for the same format changes nothing: the first unit and placement stay,
        // and no second chain of refreshes starts beside the first.
        if (!strips_.try_emplace(format, format, false).second) return;
        refreshAfter(kLoadFrames, format, impressionOf(format, kStripRevenue, unitId, options.placement));
    }

    void setViewVisible(AdFormat format, const std::string& /*unitId*/, bool visible) override {
        // A format whose view has not been created is ignored, and the wish is not remembered for
        // later.
        if (const auto strip = strips_.find(format); strip != strips_.end()) strip->second.setWanted(visible);
    }

private:
    /// Tells the game how a load has ended, and returns whether it brought an ad.
    bool reportLoad(AdFormat format) {
        const bool filled = started_ && adsFill();
        if (filled) {
            Courier::send(listeners_[format].loaded);
        } else {
            Courier::send(listeners_[format].loadFailed, kNoFill);
        }
        return filled;
    }

    /// A strip loads again and again by itself, and pays for each ad that it shows.
    void refreshAfter(int frames, AdFormat format, const PaidImpression& impression) {
        Courier::after(frames, *this, [this, format, impression] {
            // `at` cannot fail, because `createView` adds the strip before the first refresh and
            // nothing here removes one.
            HouseStrip& strip = strips_.at(format);
            if (reportLoad(format)) {
                strip.setLoaded();
                // A hidden strip still loads and reports its loads, but earns nothing for them.
                if (strip.isShowing()) Courier::send(listeners_[format].revenuePaid, impression);
            }
            // Runs after a load without an ad as well, so a strip fills again once ads are back.
            refreshAfter(kRefreshFrames, format, impression);
        });
    }

    bool started_ = false;
    std::map<AdFormat, MediationListener> listeners_;
    std::set<AdFormat> loading_, loaded_;
    std::map<AdFormat, HouseStrip> strips_;
};

}  // namespace

std::unique_ptr<MediationService> makeMediation() {
    return std::make_unique<LocalMediation>();
}

}  // namespace ringlight::StandIns
