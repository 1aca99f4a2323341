// Finds templates, sprites, texts and clips by name: among the built-in assets first, then in the bundles.
#pragma once

#include "engine/scene/component.h"
#include "framework/assets/asset_bundle_manager.h"

namespace ringlight {

struct Atlas;
class AudioClip;

/// A lookup that finds nothing returns none. Built-in assets go by their exact names; bundles ignore case.
class AssetManager : public Component {
public:
    /// The host mounts it before anything else, and sets it here.
    static inline std::shared_ptr<Bundle> builtIn;

    std::optional<std::string> getText(std::string_view assetName, std::string_view bundleName) const;
    const AudioClip* getClip(std::string_view assetName, std::string_view bundleName) const;
    const Sprite* getSprite(std::string_view spriteName) const;
    const Atlas* getSpriteAtlas(std::string_view atlasName) const;

    /// A template's tree, not yet in the scene. An empty bundle name is "ui". Throws if there is no such template.
    std::unique_ptr<Node> build(std::string_view name, std::string_view bundleName = "") const;
    Node& instantiate(std::string_view name, std::string_view bundleName, Node& parent) const;

private:
    std::optional<LoadedAsset> get(std::string_view assetName, std::string_view suffix, std::string_view bundle) const;
};

/// The asset lookup of `GameCore`.
AssetManager& assetManager();

}  // namespace ringlight
