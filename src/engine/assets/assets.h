// Finds things by name in all mounted bundles. Case is ignored, and the bundle mounted first wins.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/bundle.h"
#include "engine/graphics/atlas.h"

namespace ringlight::Assets {

/// Reads the bundle's atlas indexes and keeps it for the whole run. If that throws, nothing has been mounted.
void mount(std::shared_ptr<Bundle> bundle);
/// Forgets a mounted bundle and what it named. Whatever was found in it must no longer be used.
void unmount(const Bundle& bundle);

const Sprite* findSprite(std::string_view name);
const Atlas* findAtlas(std::string_view name);

/// An entry by its whole name, such as "room.json".
std::optional<std::string> read(std::string_view entry);
/// The whole name of an entry, in any case, as the bundle that holds it spells it.
std::optional<std::string> spelling(std::string_view entry);
/// The mounted bundle that `read` takes the entry from, or null.
std::shared_ptr<const Bundle> holder(std::string_view entry);
/// For what is kept from a bundle beyond the lookup: it is to be forgotten once the bundle has been unmounted.
bool isMounted(const Bundle& bundle);

}  // namespace ringlight::Assets
