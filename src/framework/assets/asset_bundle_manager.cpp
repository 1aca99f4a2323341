#include "framework/assets/asset_bundle_manager.h"

#include <fmt/format.h>

#include <new>

#include "engine/assets/assets.h"
#include "engine/assets/bundle_name.h"
#include "engine/core/run_state.h"

namespace ringlight {
namespace {

std::string assetKey(const std::string& file, std::string_view assetName) {
    return foldCase(file) + "." + foldCase(assetName);
}

}  // namespace

Routine AssetBundleManager::loadAsset(std::string rawBundleName, int, std::function<void(float)> loadingUpDateCallback,
                                      std::function<void(bool)> finishCallback) {
    const std::string file = encBundleName(rawBundleName);
    while (loadingBundles.contains(file)) co_await nextFrame();

    loadingBundles.insert(file);
    loadingUpDateCallback(0);
    co_await nextFrame();

    const bool loaded = tryLoad(file);
    if (loaded) loadingUpDateCallback(1);
    finishCallback(loaded);
    loadingBundles.erase(file);
}

bool AssetBundleManager::tryLoad(const std::string& file) {
    const std::filesystem::path path = (rootPath.empty() ? defaultFolder : rootPath) / file;
    try {
        if (loadedBundles_.contains(file)) throw std::runtime_error(file + " is loaded already");
        const auto bundle = Bundle::open(path);
        bundle->verify();
        Assets::mount(bundle);
        for (const std::string& entry : bundle->entries()) {
            loadedAssets.try_emplace(assetKey(file, entry.substr(0, entry.rfind('.'))), LoadedAsset{entry, bundle});
        }
        loadedBundles_.insert(file);
        return true;
    } catch (const std::runtime_error& error) {
        lastError_ = error.what();
    } catch (const std::bad_alloc&) {
        lastError_ = fmt::format("The bundle {} needs more memory than there is", path.string());
    }
    return false;
}

const LoadedAsset* AssetBundleManager::getAsset(std::string_view rawBundleName, std::string_view assetName) const {
    const auto found = loadedAssets.find(assetKey(encBundleName(rawBundleName), assetName));
    return found == loadedAssets.end() ? nullptr : &found->second;
}

/// Another run in the same process starts with these as the first run did.
[[maybe_unused]] const bool kRestarts = RunState::keep(AssetBundleManager::instance, AssetBundleManager::defaultFolder);

}  // namespace ringlight
