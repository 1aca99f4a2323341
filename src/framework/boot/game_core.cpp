#include "framework/boot/game_core.h"

#include "engine/scene/stage.h"
#include "framework/ads/ad_func.h"
#include "framework/audio/audio_manager.h"
#include "framework/data/timer.h"
#include "framework/views/ui_manager.h"

namespace ringlight {
namespace {

constexpr int kFramesPerSecond = 60;

const ComponentType<GameCore> gameCoreType;

}  // namespace

AudioManager& audioManager() {
    return *GameCore::instance->audioManager;
}

void GameCore::fields(Fields& f) {
    f("uiManager", uiManager)("audioManager", audioManager)("assetManager", assetManager);
}

void GameCore::onEnable() {
    if (instance && instance != this) {
        setEnabled(false);
        node().destroy();
        return;
    }
    init();
}

// Numbers need no culture: the game never sets a locale, so they are written and read the en-US way everywhere.
void GameCore::init() {
    if (std::exchange(isSetUp, true)) return;
    Time::setTargetFrameRate(kFramesPerSecond);
    AdFunc::init();
    timerManager = &TimerManager::instance;
    instance = this;
    Stage::keep(node());
}

void GameCore::update() {
    AdFunc::onUpdate(Time::delta());
    timerManager->onUpdate(Time::delta());
}

}  // namespace ringlight
