// The sprites of one sheet. A bundle holds their index as SHEET.atlas and each one's pixels as SPRITE.pixels.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/sprite.h"

namespace ringlight {

struct Atlas {
    static constexpr std::string_view kSuffix = ".atlas";

    std::string name;
    std::vector<Sprite> sprites;

    /// Throws, naming the bundle, if the index is damaged.
    static Atlas read(const Bundle& bundle, std::string_view entry);

    /// Ignores case.
    const Sprite* find(std::string_view spriteName) const;
};

/// A sprite's line in an index.
std::string indexLine(const Sprite& sprite);
std::optional<Sprite> parseIndexLine(const std::string& line);

std::string pixelsEntry(std::string_view spriteName);
/// The inked part of a sprite at a level of detail. Throws, naming the bundle, if it is damaged.
Bitmap readPixels(const Sprite& sprite, int level);

}  // namespace ringlight
