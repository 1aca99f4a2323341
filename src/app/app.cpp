#include "app/app.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/scene/stage.h"
#include "engine/storage/preferences.h"
#include "engine/templates/templates.h"
#include "framework/assets/asset_manager.h"
#include "framework/boot/base_game_loader.h"
#include "framework/util/extends.h"
#include "platform/stand_ins/stand_ins.h"

namespace ringlight {

App::App(const AppOptions& options) {
    AssetManager::builtIn = Bundle::open(assetsFolder() / "builtin.zip");
    Assets::mount(AssetManager::builtIn);
    AssetBundleManager::defaultFolder =
        options.bundleFolder.empty() ? assetsFolder() / ApplicationUtil::platformName() : options.bundleFolder;
    Preferences::instance().open(options.dataFolder);
    StandIns::install(options.dataFolder);

    subscribe<EventStartUpFailed>([this](const EventStartUpFailed& failure) {
        fmt::print(stderr, "ringlight: {}\n", failure.reason);
        startUpFailure_ = failure.reason;
    });
    subscribe<EventAppFocus>([](EventAppFocus focus) {
        if (!focus.focused) Preferences::instance().flush();
    });
    Templates::instantiate("Splash", Stage::scene());
}

App::~App() {
    Stage::shutDown();
    Preferences::instance().flush();
    Preferences::instance().close();
}

void App::step(float seconds) {
    Stage::step(seconds);
    Preferences::instance().endFrame();
}

}  // namespace ringlight
