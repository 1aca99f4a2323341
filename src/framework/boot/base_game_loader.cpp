/*
 * Runs start-up as a chain of routines: create the bundle manager and the core object, load the
 * atlas, start the other bundles without waiting between them, then start the game's own wiring.
 * Each load reports to `onBundleEnded`, which counts successes and calls `complete` at the last
 * one. A failure is raised as an event, and the loader's own subscription turns it into `failed_`,
 * which is never reset.
 */
#include "framework/boot/base_game_loader.h"

#include "engine/scene/stage.h"
#include "engine/templates/templates.h"
#include "framework/assets/asset_bundle_manager.h"

namespace ringlight {
namespace {
const ComponentType<IdleLoader> idleLoaderType;

constexpr std::string_view kDamagedGame =
    "Some of the game's files are missing or damaged. Installing it again mends them.";

}  // namespace

EventStartUpFailed damagedGame(std::string reason) {
    return {.reason = std::move(reason), .summary = std::string(kDamagedGame)};
}

Routine BaseGameLoader::onLoadDone() {
    co_await nextFrame();
}

void BaseGameLoader::awake() {
    subscribe<EventStartUpFailed>([this](const EventStartUpFailed&) { failed_ = true; });
}

Routine BaseGameLoader::boot() {
    AssetBundleManager::instance = std::make_unique<AssetBundleManager>("");
    Templates::instantiate("Core", Stage::root());
    co_await nextFrame();
    // Start-up may have failed before the bundles: then none is loaded, and the game is never wired.
    if (failed_) co_return;

    const std::vector<std::string> names = getPreloadBundleNames();
    // With nothing to preload, the atlas is skipped too.
    if (names.empty()) {
        complete();
    } else {
        startRoutine(loadBundles(names));
    }
}

// The names are taken by value, because this routine can outlive the caller's list.
Routine BaseGameLoader::loadBundles(std::vector<std::string> bundleNames) {
    loadedCount = 0;
    // The extra one is the atlas: with only "ui" to preload, the total is 2.
    totalBundleCount = static_cast<int>(bundleNames.size()) + 1;

    Routine atlas = loadBundle(getAtlasBundleName());
    co_await atlas;
    for (const std::string& name : bundleNames) startRoutine(loadBundle(name));
}

Routine BaseGameLoader::loadBundle(std::string bundleName) {
    return AssetBundleManager::instance->loadAsset(
        bundleName, 0,
        [this, bundleName](float read) { updateLoadingProgress(bundleName, read, loadedCount, totalBundleCount); },
        [this](bool success) { onBundleEnded(success); });
}

void BaseGameLoader::onBundleEnded(bool success) {
    // A failed bundle is not counted, so the total can no longer be reached.
    if (!success) {
        raise(damagedGame(AssetBundleManager::instance->lastError()));
    } else if (++loadedCount >= totalBundleCount && !failed_) {
        complete();
    }
}

void BaseGameLoader::complete() {
    try {
        // Set before the wiring starts, so that its first step already sees loading as completed;
        // taken back if that step throws.
        completed_ = true;
        startRoutine(onLoadDone());
    } catch (const std::runtime_error& error) {
        completed_ = false;
        raise(damagedGame(error.what()));
    }
}

}  // namespace ringlight
