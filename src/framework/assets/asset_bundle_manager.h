// Loads bundle files and keeps an index of the assets in them.
#pragma once

#include <filesystem>
#include <set>
#include <unordered_map>

#include "engine/assets/bundle.h"
#include "engine/core/routine.h"

namespace ringlight {

/// One entry of a bundle. Its suffix tells its type, and the rest is its name.
struct LoadedAsset {
    std::string asset;
    std::shared_ptr<Bundle> bundle;

    std::string read() const { return bundle->read(asset); }
};

class AssetBundleManager {
public:
    static inline std::unique_ptr<AssetBundleManager> instance;
    /// Where bundles lie when the root path is empty. The host sets it.
    static inline std::filesystem::path defaultFolder;

    explicit AssetBundleManager(std::filesystem::path root) : rootPath(std::move(root)) {}

    /// Reports its progress, then its end, once. After a failure `lastError` names the file and the reason.
    Routine loadAsset(std::string rawBundleName, int version, std::function<void(float)> loadingUpDateCallback,
                      std::function<void(bool)> finishCallback);
    /// Ignores the case of the name.
    const LoadedAsset* getAsset(std::string_view rawBundleName, std::string_view assetName) const;
    const std::string& lastError() const { return lastError_; }
    std::filesystem::path bundlePath(std::string_view rawBundleName) const;

private:
    bool tryLoad(const std::string& rawBundleName);

    std::filesystem::path rootPath;
    std::set<std::string> loadingBundles;
    std::unordered_map<std::string, LoadedAsset> loadedAssets;
    std::set<std::string> loadedBundles_;
    std::string lastError_;
};

}  // namespace ringlight
