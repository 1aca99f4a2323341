/*
 * Opens, checks and mounts bundles, and indexes their entries by file and asset name. The loading
 * routine spreads over frames only around the work, which `tryLoad` does in one go. A file loads
 * successfully at most once: a second call waits while the first is under way, then fails if that
 * one succeeded.
 */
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

/// One small entry read, where a file in another's place would otherwise pass the splash and fail in the middle of
/// play.
void checkName(const Bundle& bundle, std::string_view rawBundleName) {
    const std::string wanted = foldCase(rawBundleName);
    const std::string named = bundle.has(Bundle::kNameEntry) ? bundle.read(Bundle::kNameEntry) : "";
    if (named == wanted) return;
    throw std::runtime_error(fmt::format(
        "{} should be the bundle \"{}\", but {}", bundle.path().string(), wanted,
        named.empty() ? "it does not say which bundle it is" : fmt::format("it is the bundle \"{}\"", named)));
}

}  // namespace

// Name and callbacks are taken by value, since the routine outlives the call that started it.
Routine AssetBundleManager::loadAsset(std::string rawBundleName, int, std::function<void(float)> loadingUpDateCallback,
                                      std::function<void(bool)> finishCallback) {
    const std::string file = encBundleName(rawBundleName);
    while (loadingBundles.contains(file)) co_await nextFrame();

    loadingBundles.insert(file);
    loadingUpDateCallback(0);
    // `tryLoad` holds up the frame until it is done, so this gives the 0 a chance to be seen
    // first.
    co_await nextFrame();

    const bool loaded = tryLoad(rawBundleName);
    if (loaded) loadingUpDateCallback(1);
    finishCallback(loaded);
    // Released after the callback, so a waiting call goes on only once this one has reported its
    // end.
    loadingBundles.erase(file);
}

std::filesystem::path AssetBundleManager::bundlePath(std::string_view rawBundleName) const {
    return (rootPath.empty() ? defaultFolder : rootPath) / encBundleName(rawBundleName);
}

bool AssetBundleManager::tryLoad(const std::string& rawBundleName) {
    const std::string file = encBundleName(rawBundleName);
    const std::filesystem::path path = bundlePath(rawBundleName);
    try {
        if (loadedBundles_.contains(file)) throw std::runtime_error(file + " is loaded already");
        const auto bundle = Bundle::open(path);
        // Both checks come before mounting, so a file that fails either leaves no assets or index
        // entries behind.
        checkName(*bundle, rawBundleName);
        bundle->verify();
        Assets::mount(bundle);
        for (const std::string& entry : bundle->entries()) {
            // Only the last suffix is cut: `shop.v2.json` is indexed as `shop.v2`. Entries that
            // differ only in suffix or case share a key, and the first one keeps it.
            loadedAssets.try_emplace(assetKey(file, entry.substr(0, entry.rfind('.'))), LoadedAsset{entry, bundle});
        }
        loadedBundles_.insert(file);
        return true;
    } catch (const std::runtime_error& error) {
        lastError_ = error.what();
    } catch (const std::bad_alloc&) {
        // `bad_alloc` is not a `runtime_error`, and its own text would not name the file.
        lastError_ = fmt::format("The bundle {} needs more memory than there is", path.string());
    }
    return false;
}

const LoadedAsset* AssetBundleManager::getAsset(std::string_view rawBundleName, std::string_view assetName) const {
    // The pointer stays valid while the manager lives: entries are not erased, and a growing
    // unordered_map does not move its elements.
    const auto found = loadedAssets.find(assetKey(encBundleName(rawBundleName), assetName));
    return found == loadedAssets.end() ? nullptr : &found->second;
}

/// Another run in the same process starts with these as the first run did.
[[maybe_unused]] const bool kRestarts = RunState::keep(AssetBundleManager::instance, AssetBundleManager::defaultFolder);

}  // namespace ringlight
