// What a figure wears: the sprite for each picture of each slot.
#pragma once

#include <map>
#include <string>

#include "engine/core/color.h"

namespace ringlight {

struct Skin {
    struct Place {
        int slot = 0;
        int picture = 0;
        auto operator<=>(const Place&) const = default;
    };

    /// Puts `over` on top: where both have a sprite or a tint, that of `over` is kept.
    void add(const Skin& over) {
        for (const auto& [place, sprite] : over.sprites) sprites[place] = sprite;
        for (const auto& [name, color] : over.tints) tints[name] = color;
    }
    bool operator==(const Skin&) const = default;

    std::map<Place, std::string> sprites;
    std::map<std::string, Color> tints;
};

}  // namespace ringlight
