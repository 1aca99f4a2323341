/*
 * Keeps the mounted bundles in one process-wide list, in the order they were mounted, with indexes
 * from folded names to atlases and sprites. `mount` and `unmount` keep the list and the indexes in
 * step; sprite and atlas lookups use the indexes alone, while lookups of entries ask the bundles
 * one after another.
 */
#include "engine/assets/assets.h"

#include <list>
#include <unordered_map>

#include "engine/assets/bundle_name.h"

namespace ringlight::Assets {
namespace {

// The pointers are not owned: they lead into the atlas lists held by `Mounted`, and go stale when
// the bundle is unmounted.
template <class T>
using Index = std::unordered_map<std::string, const T*>;

struct Mounted {
    std::shared_ptr<Bundle> bundle;
    // A list, because its elements keep their addresses when it is moved, and the indexes point at
    // them.
    std::list<Atlas> atlases;
};

struct Library {
    std::vector<Mounted> mounted;
    Index<Atlas> atlasesByName;
    Index<Sprite> spritesByName;

    /// The first bundle to name a thing keeps it.
    void index(const std::list<Atlas>& atlases) {
        for (const Atlas& atlas : atlases) {
            // `emplace` leaves an existing key alone, which is what lets the earlier bundle win.
            atlasesByName.emplace(foldCase(atlas.name), &atlas);
            for (const Sprite& sprite : atlas.sprites) spritesByName.emplace(foldCase(sprite.name), &sprite);
        }
    }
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
    // Everything that parses works on a local list, so an unreadable atlas throws before the
    // library has been touched.
    for (const std::string& entry : bundle->entries()) {
        if (entry.ends_with(Atlas::kSuffix)) atlases.push_back(Atlas::read(*bundle, entry));
    }

    Library& all = library();
    all.index(atlases);
    all.mounted.push_back({std::move(bundle), std::move(atlases)});
}

void unmount(const Bundle& bundle) {
    Library& all = library();
    // Bundles are told apart by address, not by path. This may release the last owner of `bundle`,
    // so the reference must not be used afterwards.
    std::erase_if(all.mounted, [&bundle](const Mounted& held) { return held.bundle.get() == &bundle; });
    // What the bundle named may be named by one mounted later, which now comes forward.
    all.atlasesByName.clear();
    all.spritesByName.clear();
    // Indexing again in mount order keeps the first-mounted rule: if two bundles name a sprite
    // "star" and the first goes, the second one's is now found.
    for (const Mounted& held : all.mounted) all.index(held.atlases);
}

const Sprite* findSprite(std::string_view name) {
    return find(library().spritesByName, name);
}

const Atlas* findAtlas(std::string_view name) {
    return find(library().atlasesByName, name);
}

std::optional<std::string> read(std::string_view entry) {
    // Nothing is returned only when no bundle has the entry; a damaged entry throws from the
    // bundle's own `read`. The shared pointer keeps the bundle alive meanwhile.
    const auto bundle = holder(entry);
    return bundle ? std::optional(bundle->read(entry)) : std::nullopt;
}

std::optional<std::string> spelling(std::string_view entry) {
    const auto bundle = holder(entry);
    // The dereference relies on `holder`, which returns only a bundle whose `has` is true, and so
    // one with a spelling for this entry.
    return bundle ? std::optional(*bundle->spelling(entry)) : std::nullopt;
}

std::shared_ptr<const Bundle> holder(std::string_view entry) {
    for (const auto& [bundle, atlases] : library().mounted) {
        if (bundle->has(entry)) return bundle;
    }
    return nullptr;
}

bool isMounted(const Bundle& bundle) {
    return std::ranges::any_of(library().mounted,
                               [&bundle](const Mounted& held) { return held.bundle.get() == &bundle; });
}

}  // namespace ringlight::Assets
