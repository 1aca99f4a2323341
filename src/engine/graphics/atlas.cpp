/*
 * Turns sprites into lines of a text index and back, and fetches their pixels from the bundle.
 * Atlas::read parses an entry line by line and ties each sprite to its bundle, which readPixels
 * later relies on. Writing and parsing share one list of numbers, so their order cannot drift
 * apart.
 */
#include "engine/graphics/atlas.h"

#include <fmt/format.h>

#include <array>
#include <sstream>
#include <stdexcept>

#include "engine/assets/bundle.h"
#include "engine/assets/bundle_name.h"

namespace ringlight {
namespace {

/// The numbers of an index line, in their order.
auto numbersOf(auto& s) {
    // Pointers, so that the same list serves for reading and for writing. Their order is the
    // stored format: changing it misreads existing bundles.
    return std::array{&s.size.x,      &s.size.y,      &s.origin.x,     &s.origin.y,    &s.slice.left,
                      &s.slice.top,   &s.slice.right, &s.slice.bottom, &s.inked.min.x, &s.inked.min.y,
                      &s.inked.max.x, &s.inked.max.y, &s.density};
}

std::runtime_error damaged(const Bundle& bundle, std::string_view entry) {
    return std::runtime_error(fmt::format("The bundle {} is damaged at {}", bundle.path().string(), entry));
}

}  // namespace

Atlas Atlas::read(const Bundle& bundle, std::string_view entry) {
    Atlas atlas{std::string(entry.substr(0, entry.size() - kSuffix.size())), {}};
    std::istringstream lines(bundle.read(entry));
    for (std::string line; std::getline(lines, line);) {
        std::optional<Sprite> sprite = parseIndexLine(line);
        if (!sprite) throw damaged(bundle, entry);
        // Only the address is kept, so the bundle must outlive the sprites.
        sprite->bundle = &bundle;
        atlas.sprites.push_back(std::move(*sprite));
    }
    return atlas;
}

const Sprite* Atlas::find(std::string_view spriteName) const {
    const std::string wanted = foldCase(spriteName);
    const auto found = std::ranges::find(sprites, wanted, [](const Sprite& s) { return foldCase(s.name); });
    // Points into `sprites`, and holds only until that vector changes.
    return found == sprites.end() ? nullptr : &*found;
}

std::string indexLine(const Sprite& sprite) {
    // The name is read back up to the first space, so it must contain none.
    std::string line = fmt::format("{} {:d}", sprite.name, sprite.opaque);
    for (const float* number : numbersOf(sprite)) line += fmt::format(" {}", *number);
    return line + '\n';
}

std::optional<Sprite> parseIndexLine(const std::string& line) {
    Sprite sprite;
    std::istringstream words(line);
    words >> sprite.name >> sprite.opaque;
    for (float* number : numbersOf(sprite)) words >> *number;
    // After one failed read the later ones fail too, so a single check covers a missing or
    // malformed word anywhere in the line. Words beyond the last number are ignored.
    return words ? std::optional(std::move(sprite)) : std::nullopt;
}

std::string pixelsEntry(std::string_view spriteName) {
    return fmt::format("{}.pixels", spriteName);
}

Bitmap readPixels(const Sprite& sprite, int level) {
    const std::string entry = pixelsEntry(sprite.name);
    std::optional<Bitmap> bitmap = unpackLevel(sprite.bundle->read(entry), level);
    if (!bitmap) throw damaged(*sprite.bundle, entry);
    return std::move(*bitmap);
}

}  // namespace ringlight
