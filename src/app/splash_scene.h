// Holds the splash until the bundles are in and the first ads are ready, or until it has been up long enough.
#pragma once

#include "engine/scene/stage.h"
#include "framework/boot/base_game_loader.h"

namespace ringlight {

class SplashScene : public Component {
public:
    void fields(Fields& f) override { f("gameLoader", gameLoader); }

private:
    void start() override;
    Routine DelayLoadByTime();
    Routine LoadScene();
    Routine DelayLoadScene();

    Ref<BaseGameLoader> gameLoader;
    std::shared_ptr<SceneLoad> asyncOperation;
    /// Seconds spent waiting with the next scene ready.
    float count = 0;
    bool isOutOfLoading = false;
};

}  // namespace ringlight
