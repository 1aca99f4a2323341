/*
 * Loads the next scene behind the splash and decides when it may take over. `start` sets two
 * routines going side by side: one raises `isOutOfLoading` when the time is up, the other waits
 * for the game loader, loads the scene with activation held back, and checks each frame whether to
 * let it go.
 */
#include "app/splash_scene.h"

#include "framework/boot/network_controller.h"
#include "services/settings/config.h"

namespace ringlight {
namespace {

// Counted from `start`, so time spent on the bundles is included. It does not cut that wait short:
// the next scene is requested only once the game loader has finished.
constexpr float kLongestSplashSeconds = 10;
constexpr float kShortestHoldSeconds = 2;
constexpr float kSecondsAfterFirstAds = 1.5f;

const ComponentType<SplashScene> splashSceneType;

}  // namespace

void SplashScene::start() {
    if (NetworkController::instance) NetworkController::instance->CheckNetwork();
    startRoutine(DelayLoadByTime());
    startRoutine(LoadScene());
}

Routine SplashScene::DelayLoadByTime() {
    co_await seconds(kLongestSplashSeconds);
    isOutOfLoading = true;
}

Routine SplashScene::LoadScene() {
    while (!gameLoader->isLoadingCompleted()) co_await nextFrame();
    asyncOperation = Stage::loadScene(gameLoader->getNextSceneName());
    asyncOperation->allowActivation = false;

    while (!asyncOperation->isDone) {
        if (asyncOperation->progress < SceneLoad::kHeldProgress) {
            // Still loading.
        } else if (isOutOfLoading) {
            // Once the time is up, neither the ads nor the extra delay after them matters.
            asyncOperation->allowActivation = true;
        } else if (Config::FIRST_LOAD_ADS_DONE && count >= kShortestHoldSeconds) {
            startRoutine(DelayLoadScene());
        } else {
            // Only frames in which the loaded scene is being held are counted, so loading time
            // does not go towards the two seconds.
            count += Time::delta();
        }
        co_await nextFrame();
    }
}

Routine SplashScene::DelayLoadScene() {
    co_await seconds(kSecondsAfterFirstAds);
    asyncOperation->allowActivation = true;
}

}  // namespace ringlight
