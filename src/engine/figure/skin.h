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
    /// Nothing of this skin is drawn in the slot any more.
    void leaveOut(int slot) {
        std::erase_if(sprites, [slot](const auto& entry) { return entry.first.slot == slot; });
    }
    bool operator==(const Skin&) const = default;

    std::map<Place, std::string> sprites;
    std::map<std::string, Color> tints;
};

}  // namespace ringlight
