// The boot loader: it creates the core object, loads the bundles and then hands over to the game's own wiring.
#pragma once

#include "engine/scene/component.h"

namespace ringlight {

/// Start-up cannot go on, and the loader stops. The reason names what is missing or damaged.
struct EventStartUpFailed {
    std::string reason;
    /// What that means for the player, in English, if the reason alone does not say it.
    std::string summary;
    /// The screen's heading, in English, if not that the game can't start.
    std::string title;
};

/// Some of the game's files are missing or damaged, as the reason says.
EventStartUpFailed damagedGame(std::string reason);

class BaseGameLoader : public Component {
public:
    bool isLoadingCompleted() const { return completed_; }
    virtual std::string getNextSceneName() const { return "Game"; }

protected:
    virtual std::string getAtlasBundleName() const { return "atlas"; }
    virtual std::vector<std::string> getPreloadBundleNames() const { return {"ui"}; }
    virtual void updateLoadingProgress(const std::string& /*bundleName*/, float /*currentTaskProgress*/,
                                       int /*loadedTaskCount*/, int /*totalTasks*/) {}
    /// Runs once every bundle is in. If its first step throws, start-up fails with that message.
    virtual Routine onLoadDone();

private:
    void awake() override;
    void start() override { startRoutine(boot()); }
    Routine boot();
    Routine loadBundles(std::vector<std::string> bundleNames);
    Routine loadBundle(std::string bundleName);
    void onBundleEnded(bool success);
    void complete();

    bool completed_ = false;
    bool failed_ = false;
    int loadedCount = 0;
    int totalBundleCount = 0;
};

class IdleLoader : public BaseGameLoader {};

}  // namespace ringlight
