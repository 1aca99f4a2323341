// Ad networks that only note what they are asked, so that a test can answer for them in any order.
#pragma once

#include <set>

#include "engine/core/object.h"
#include "platform/platform.h"

namespace ringlight::test {

// Start, load and show requests are stored or counted and nothing is answered, so the test decides
// when and in which order the callbacks in finishStart and on are run. Unit ids are ignored:
// readiness is whatever the test puts into ready, and showing an ad does not use it up.
struct ScriptedMediation : MediationService {
    void start(const std::string&, Action started) override { finishStart = std::move(started); }
    std::string countryCode() const override { return "VN"; }
    void listen(AdFormat format, MediationListener listener) override { on[format] = std::move(listener); }
    void load(AdFormat format, const std::string&) override { ++loads[format]; }
    bool isReady(AdFormat format, const std::string&) const override { return ready.contains(format); }
    void show(AdFormat, const std::string&, const std::string& placement) override { shown.push_back(placement); }
    // Counted as a load, so a banner view appears in loads beside the full-screen formats.
    void createView(AdFormat format, const std::string&, const ViewOptions&) override { ++loads[format]; }
    void setViewVisible(AdFormat, const std::string&, bool) override {}

    Action finishStart;
    std::map<AdFormat, MediationListener> on;
    std::map<AdFormat, int> loads;
    std::set<AdFormat> ready;
    std::vector<std::string> shown;
};

struct ScriptedAd : NetworkAd {
    std::string responseInfo() const override { return {}; }
    // Leaves it to the ads layer to judge whether an ad has grown too old.
    bool canShow() const override { return true; }
    void show(Listener listener) override { on = std::move(listener); }

    // Empty until show is called, which is how a test sees whether the ad was used.
    std::optional<Listener> on;
};

struct ScriptedNetwork : AdNetwork {
    struct Banner : NetworkBanner {
        explicit Banner(ScriptedNetwork& owner) : network(owner) {}
        void load(const std::map<std::string, std::string>&, Listener on) override {
            // One entry for each request, so the size counts the loads and back() answers the
            // latest.
            network.bannerLoads.push_back(on);
        }
        void setVisible(bool visible) override { network.bannerVisible = visible; }

        ScriptedNetwork& network;
    };

    // Answers within the call, unlike the mediation, which waits for finishStart.
    void start(Action started) override { started(); }
    void raiseCallbacksOnMainThread() override {}
    void load(AdFormat format, const std::string& unitId, LoadCallback done) override {
        asked[format].push_back(unitId);
        // Keeps one callback per format: a later load replaces an earlier one, answered or not.
        finishLoad[format] = std::move(done);
    }
    std::unique_ptr<NetworkBanner> createBanner(const std::string&, AdPosition) override {
        return std::make_unique<Banner>(*this);
    }
    void watchAppState(std::function<void(AppState)> listener) override { reportAppState = std::move(listener); }
    void openInspector(std::function<void(std::string)>) override {}

    /// Answers the latest load of that format with an ad.
    std::shared_ptr<ScriptedAd> fill(AdFormat format) {
        auto ad = std::make_shared<ScriptedAd>();
        // Throws if that format was never requested. The callback stays stored, so filling twice
        // without a new load answers the same request twice.
        finishLoad.at(format)(ad, "");
        return ad;
    }

    std::map<AdFormat, std::vector<std::string>> asked;
    std::map<AdFormat, LoadCallback> finishLoad;
    std::function<void(AppState)> reportAppState;
    std::vector<NetworkBanner::Listener> bannerLoads;
    bool bannerVisible = false;
};

/// Puts a new Service in the place of a stand-in.
template <class Service, class Interface>
Service& replace(std::unique_ptr<Interface>& slot) {
    // Destroys the service that was there, so this belongs before the creation of objects that use
    // it. The reference returned is valid only while the slot keeps this service.
    slot = std::make_unique<Service>();
    return static_cast<Service&>(*slot);
}

}  // namespace ringlight::test
