// The game's boot loader: it fills the splash's bar and, once the bundles are in, wires the framework to the game.
#pragma once

#include "engine/graphics/label.h"
#include "framework/boot/base_game_loader.h"

namespace ringlight {

class GameLoader : public BaseGameLoader {
public:
    /// Each step relies on the ones before it.
    static void setUp();

    void fields(Fields& f) override {
        f("rtProgressBar", rtProgressBar)("viewFailure", viewFailure)("textFailureTitle", textFailureTitle);
        f("textFailureSummary", textFailureSummary)("textFailure", textFailure);
    }

private:
    void onEnable() override;
    std::vector<std::string> getPreloadBundleNames() const override { return {"ui", "text", "audio"}; }
    void updateLoadingProgress(const std::string& bundleName, float currentTaskProgress, int loadedTaskCount,
                               int totalTasks) override;
    Routine onLoadDone() override;
    void updateProgressBar(float p);
    void showFailure(const EventStartUpFailed& failure);

    Ref<Node> rtProgressBar;
    Ref<Node> viewFailure;
    Ref<Label> textFailureTitle, textFailureSummary, textFailure;
    Vec2 fullProgressBarSize{0};
};

}  // namespace ringlight
