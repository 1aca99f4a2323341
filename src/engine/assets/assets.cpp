#include "engine/assets/assets.h"

#include <list>
#include <unordered_map>

#include "engine/assets/bundle_name.h"

namespace ringlight::Assets {
namespace {

template <class T>
using Index = std::unordered_map<std::string, const T*>;

struct Library {
    std::vector<std::shared_ptr<Bundle>> bundles;
    std::list<Atlas> atlases;
    Index<Atlas> atlasesByName;
    Index<Sprite> spritesByName;
};

Library& library() {
    static Library instance;
    return instance;
}

template <class T>
const T* find(const Index<T>& index, std::string_view name) {
    const auto found = index.find(foldCase(name));
    return found == index.end() ? nullptr : found->second;
}

}  // namespace

void mount(std::shared_ptr<Bundle> bundle) {
    std::list<Atlas> atlases;
    for (const std::string& entry : bundle->entries()) {
        if (entry.ends_with(Atlas::kSuffix)) atlases.push_back(Atlas::read(*bundle, entry));
    }

    Library& all = library();
    for (const Atlas& atlas : atlases) {
        all.atlasesByName.emplace(foldCase(atlas.name), &atlas);
        for (const Sprite& sprite : atlas.sprites) all.spritesByName.emplace(foldCase(sprite.name), &sprite);
    }
    all.atlases.splice(all.atlases.end(), atlases);
    all.bundles.push_back(std::move(bundle));
}

const Sprite* findSprite(std::string_view name) {
    return find(library().spritesByName, name);
}

const Atlas* findAtlas(std::string_view name) {
    return find(library().atlasesByName, name);
}

std::optional<std::string> read(std::string_view entry) {
    for (const auto& bundle : library().bundles) {
        if (bundle->has(entry)) return bundle->read(entry);
    }
    return std::nullopt;
}

std::optional<std::string> spelling(std::string_view entry) {
    for (const auto& bundle : library().bundles) {
        if (const std::string* spelt = bundle->spelling(entry)) return *spelt;
    }
    return std::nullopt;
}

}  // namespace ringlight::Assets
