// The stand-in for the second ad network.
#include "engine/scene/stage.h"
#include "platform/stand_ins/courier.h"
#include "platform/stand_ins/house_ads.h"
#include "platform/stand_ins/makers.h"

namespace ringlight::StandIns {
namespace {

// A single-use ad shown as a house card. The game hears either failedToOpen alone, or opened,
// impression and paid, followed by rewarded if it was earned and closed at the end.
class LocalAd : public NetworkAd {
public:
    explicit LocalAd(AdFormat format) : format_(format) {}

    std::string responseInfo() const override { return "house ad"; }
    bool canShow() const override { return !spent_ && adsFill(); }

    void show(Listener on) override {
        // The listener is captured by value because the card calls back long after show() has
        // returned.
        const auto rewarded = [on] { Courier::send(on.rewarded); };
        const auto closed = [on] { Courier::send(on.closed); };
        // The ad is spent even if the card then fails to display. One already spent stops at the
        // first test, so no second card opens.
        if (std::exchange(spent_, true) || !HouseCard::show(format_, rewarded, closed))
            return Courier::send(on.failedToOpen, kDisplayFailed);
        Courier::send(on.opened);
        Courier::send(on.impression);
        Courier::send(on.paid, kCardRevenue, "USD");
    }

private:
    AdFormat format_;
    bool spent_ = false;
};

class LocalBanner : public NetworkBanner {
public:
    void load(const std::map<std::string, std::string>& /*extras*/, Listener on) override {
        // strip_ stands in as the owner: it is a member and dies with the banner, so the work is
        // dropped rather than run on a destroyed `this`.
        Courier::after(kLoadFrames, strip_, [this, on] {
            if (!adsFill()) return Courier::send(on.loadFailed, kNoFill);
            strip_.setLoaded();
            Courier::send(on.loaded);
        });
    }

    void setVisible(bool visible) override { strip_.setWanted(visible); }

private:
    // Wanted from the start, so the banner appears on loading unless setVisible(false) came
    // before.
    HouseStrip strip_{AdFormat::Banner, true};
};

class LocalAdNetwork : public AdNetwork, public Object {
public:
    LocalAdNetwork() {
        // Both events are needed, since a full-screen card suspends the stage without sending the
        // app to the background.
        subscribe<EventAppBackground>([this] { reportAppState(); });
        subscribe<EventAppSuspended>([this] { reportAppState(); });
    }

    void start(Action started) override {
        Courier::after(kStartFrames, *this, [started] { Courier::send(started); });
    }

    /// They come there anyway, unless a test has asked for the harder case.
    void raiseCallbacksOnMainThread() override {}

    void load(AdFormat format, const std::string& /*unitId*/, LoadCallback done) override {
        Courier::after(kLoadFrames, *this, [format, done] {
            // Asked when the wait is over, so a change of behaviour during those 12 frames still
            // decides the answer.
            if (!adsFill()) return Courier::send(done, nullptr, kNoFill);
            Courier::send(done, std::make_shared<LocalAd>(format), "");
        });
    }

    std::unique_ptr<NetworkBanner> createBanner(const std::string& /*unitId*/, AdPosition /*position*/) override {
        return std::make_unique<LocalBanner>();
    }

    void watchAppState(std::function<void(AppState)> listener) override { watcher_ = std::move(listener); }

    void openInspector(std::function<void(std::string)> closed) override {
        Courier::send(closed, "The stand-in has no inspector");
    }

private:
    void reportAppState() {
        const bool away = Stage::isInBackground() || Stage::isSuspended();
        // Only changes are reported. If the app goes to the background behind an open card and
        // returns, away stays true throughout, and Foreground is sent once the card has closed
        // too.
        if (std::exchange(away_, away) == away) return;
        Courier::send(watcher_, away ? AppState::Background : AppState::Foreground);
    }

    std::function<void(AppState)> watcher_;
    bool away_ = false;
};

}  // namespace

std::unique_ptr<AdNetwork> makeAdNetwork() {
    return std::make_unique<LocalAdNetwork>();
}

}  // namespace ringlight::StandIns
