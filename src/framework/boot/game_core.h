// The one framework object of the run. It holds the screen manager, the audio player, the asset lookup and the timers.
#pragma once

#include "framework/assets/asset_manager.h"

namespace ringlight {

class AudioManager;
class TimerManager;
class UIManager;

class GameCore : public Component {
public:
    static inline Ref<GameCore> instance;

    Ref<UIManager> uiManager;
    Ref<AudioManager> audioManager;
    Ref<AssetManager> assetManager;
    TimerManager* timerManager = nullptr;

    void fields(Fields& f) override;

private:
    void onEnable() override;
    void update() override;
    void init();

    bool isSetUp = false;
};

}  // namespace ringlight
