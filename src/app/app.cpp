#include "app/app.h"

#include <fmt/chrono.h>

#include "engine/assets/assets.h"
#include "engine/assets/missing_content.h"
#include "engine/core/log.h"
#include "engine/scene/stage.h"
#include "engine/storage/preferences.h"
#include "engine/storage/side_files.h"
#include "engine/templates/templates.h"
#include "framework/assets/asset_manager.h"
#include "framework/boot/base_game_loader.h"
#include "framework/util/extends.h"
#include "game/state/save_progress.h"
#include "game/text/localization.h"
#include "platform/stand_ins/stand_ins.h"

namespace ringlight {
namespace {

constexpr std::string_view kUnusableFolder = "Your progress folder can't be used.";
/// The heading of the failure screen once play has begun, when "can't start" would not be true.
constexpr std::string_view kCannotGoOn = "Ringlight can't go on";
constexpr std::string_view kSplash = "Splash";

/// Opens the folder that the flags name, or else the user's own, and says why it cannot hold her progress, if it
/// cannot.
std::optional<std::string> openFolder(const std::filesystem::path& named) {
    try {
        Preferences::instance().open(named.empty() ? defaultDataFolder() : named, {}, measureProgress);
        return std::nullopt;
    } catch (const std::runtime_error& refusal) {
        return refusal.what();
    }
}

}  // namespace

App::App(const AppOptions& options) {
    ignoreBrokenPipes();
    AssetManager::builtIn = Bundle::open(assetsFolder() / "builtin.zip");
    Assets::mount(AssetManager::builtIn);
    AssetBundleManager::defaultFolder =
        options.bundleFolder.empty() ? assetsFolder() / ApplicationUtil::platformName() : options.bundleFolder;
    const auto folderRefused = openFolder(options.dataFolder);
    // Before the first text is read, so that the very first screen is in that language.
    if (!folderRefused && !options.language.empty()) {
        Preferences::instance().setString(Localization::languagePreference, options.language);
    }
    // Without a folder of their own the stand-ins keep nothing, like the preferences.
    StandIns::install(folderRefused ? std::filesystem::path() : Preferences::instance().folder());

    subscribe<EventStartUpFailed>([this](const EventStartUpFailed& failure) {
        logLine("ringlight: {}", failure.reason);
        startUpFailure_ = failure.reason;
    });
    subscribe<EventAppFocus>([](EventAppFocus focus) {
        if (!focus.focused) Preferences::instance().flush();
    });
    Templates::instantiate("SavingNotice", Stage::root());
    Templates::instantiate(kSplash, Stage::scene());
    // The window is open by the first frame, so the player reads this there, and the game goes no further.
    if (folderRefused) raise(EventStartUpFailed{.reason = *folderRefused, .summary = std::string(kUnusableFolder)});
}

App::~App() {
    close();
}

void App::step(float seconds) {
    try {
        Stage::step(seconds);
    } catch (const MissingContent& missing) {
        // The splash's failure screen, as for a bundle that fails to load: the player is told, in the window, and
        // her progress is saved when she closes it.
        Stage::replaceScene(std::string(kSplash));
        EventStartUpFailed failure = damagedGame(missing.what());
        failure.title = kCannotGoOn;
        raise(failure);
    }
    Preferences::instance().endFrame();
}

bool App::close() {
    if (saved_) return *saved_;
    // Components save as they stop, so the last write comes after them.
    Stage::shutDown();
    saved_ = Preferences::instance().flush();
    if (!*saved_) reportUnsaved();
    // Only what failed is told: these hold no progress, and the quit is no failure for them.
    for (const auto& file : SideFiles::failing()) logLine("ringlight: {} could not be written", file.string());
    Preferences::instance().close();
    return *saved_;
}

void App::reportUnsaved() {
    const auto& preferences = Preferences::instance();
    const std::string folder = preferences.folder().string();
    if (const auto written = preferences.lastWritten()) {
        const std::time_t when = std::chrono::system_clock::to_time_t(*written);
        std::tm local{};
        localtime_r(&when, &local);
        logLine("ringlight: the progress made since {:%H:%M:%S} could not be saved in {}", local, folder);
    } else {
        logLine("ringlight: none of the progress made in this run could be saved in {}", folder);
    }
}

}  // namespace ringlight
