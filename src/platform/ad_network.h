// The second ad network, which steps in when the mediation service has nothing to show.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/mediation.h"

namespace ringlight {

/// A loaded full-screen ad. It can be shown once; letting go of it destroys it.
class NetworkAd {
public:
    /// Any of the callbacks may be left empty.
    struct Listener {
        std::function<void()> opened;
        std::function<void(std::string error)> failedToOpen;
        std::function<void()> impression;
        std::function<void()> clicked;
        std::function<void(double value, std::string currency)> paid;
        std::function<void()> rewarded;
        std::function<void()> closed;
    };

    virtual ~NetworkAd() = default;

    virtual std::string responseInfo() const = 0;
    virtual bool canShow() const = 0;
    virtual void show(Listener listener) = 0;
};

/// A banner across the whole width of the screen. It appears once it has loaded, unless it has been hidden.
class NetworkBanner {
public:
    struct Listener {
        std::function<void()> loaded;
        std::function<void(std::string error)> loadFailed;
    };

    virtual ~NetworkBanner() = default;

    virtual void load(const std::map<std::string, std::string>& extras, Listener listener) = 0;
    virtual void setVisible(bool visible) = 0;
};

enum class AppState { Background, Foreground };

class AdNetwork {
public:
    /// Receives the ad, or none and the reason.
    using LoadCallback = std::function<void(std::shared_ptr<NetworkAd> ad, std::string error)>;

    virtual ~AdNetwork() = default;

    virtual void start(std::function<void()> started) = 0;
    /// Until this is called, callbacks may come from any thread.
    virtual void raiseCallbacksOnMainThread() = 0;

    virtual void load(AdFormat format, const std::string& unitId, LoadCallback done) = 0;
    virtual std::unique_ptr<NetworkBanner> createBanner(const std::string& unitId, AdPosition position) = 0;

    /// Reports the app's leaving and returning; a full-screen ad counts as leaving. An empty listener ends this.
    virtual void watchAppState(std::function<void(AppState)> listener) = 0;
    virtual void openInspector(std::function<void(std::string error)> closed) = 0;
};

}  // namespace ringlight
