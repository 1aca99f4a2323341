/*
 * Looks up texts, clips and templates through `get`, which tries the built-in bundle and then the
 * index of loaded ones. Sprites and atlases bypass it and come from the mounted assets, whatever
 * their bundle. Most misses yield an empty result, but building a missing template throws.
 */
#include "framework/assets/asset_manager.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/assets/missing_content.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/run_state.h"
#include "engine/templates/template_source.h"
#include "engine/templates/templates.h"
#include "framework/boot/game_core.h"

namespace ringlight {
namespace {
const ComponentType<AssetManager> assetManagerType;
}

AssetManager& assetManager() {
    // Call this only once `GameCore::instance` and its `assetManager` are set, since both are
    // dereferenced.
    return *GameCore::instance->assetManager;
}

std::optional<LoadedAsset> AssetManager::get(std::string_view assetName, std::string_view suffix,
                                             std::string_view bundle) const {
    const std::string entry = std::string(assetName).append(suffix);
    if (builtIn && std::ranges::count(builtIn->entries(), entry) > 0) return LoadedAsset{entry, builtIn};

    const auto& bundles = AssetBundleManager::instance;
    const LoadedAsset* loaded = bundles ? bundles->getAsset(bundle, assetName) : nullptr;
    // The index knows names without suffixes, so the type is checked here: asking for `click` with
    // `.ogg` gives none if the entry is `click.json`.
    return loaded && loaded->asset.ends_with(suffix) ? std::optional(*loaded) : std::nullopt;
}

std::optional<std::string> AssetManager::getText(std::string_view assetName, std::string_view bundleName) const {
    const auto text = get(assetName, ".json", bundleName);
    return text ? std::optional(text->read()) : std::nullopt;
}

const AudioClip* AssetManager::getClip(std::string_view assetName, std::string_view bundleName) const {
    // `get` only confirms that the bundle has such a clip; the clip itself is found by name alone.
    return get(assetName, ".ogg", bundleName) ? AudioClip::find(assetName) : nullptr;
}

const Sprite* AssetManager::getSprite(std::string_view spriteName) const {
    return Assets::findSprite(spriteName);
}
const Atlas* AssetManager::getSpriteAtlas(std::string_view atlasName) const {
    return Assets::findAtlas(atlasName);
}

std::unique_ptr<Node> AssetManager::build(std::string_view name, std::string_view bundleName) const {
    const std::string_view bundle = bundleName.empty() ? "ui" : bundleName;
    const auto source = get(name, kTemplateSuffix, bundle);
    if (!source) {
        // Without a bundle manager there is no path to report, so the message falls back on the
        // bundle's name.
        const auto& bundles = AssetBundleManager::instance;
        throw MissingContent(
            fmt::format("there is no template named {} in {}", name,
                        bundles ? bundles->bundlePath(bundle).string() : fmt::format("the bundle {}", bundle)));
    }
    // Nothing is cached here: each build asks the bundle for the template again.
    return Templates::build(source->read());
}

Node& AssetManager::instantiate(std::string_view name, std::string_view bundleName, Node& parent) const {
    // The tree is complete before the parent is touched, so a missing template leaves the parent
    // as it was.
    return parent.addChild(build(name, bundleName));
}

/// Another run in the same process starts with these as the first run did.
[[maybe_unused]] const bool kRestarts = RunState::keep(AssetManager::builtIn);

}  // namespace ringlight
