// The game's real content, for tests that need some of it without starting the game.
#pragma once

#include <set>

#include "app/options.h"
#include "engine/assets/assets.h"
#include "engine/assets/bundle_name.h"

namespace ringlight {

/// `name` is "atlas", "ui", "text" or "audio". Mounted once a process, as what is mounted stays for the process.
inline void mountBundle(std::string_view name) {
    static std::set<std::string, std::less<>> mounted;
    if (mounted.insert(std::string(name)).second) {
        Assets::mount(Bundle::open(assetsFolder() / "Android" / encBundleName(name)));
    }
}

/// What the game has before any bundle has loaded: the font and the splash.
inline void mountBuiltIn() {
    Assets::mount(Bundle::open(assetsFolder() / "builtin.zip"));
}

}  // namespace ringlight
