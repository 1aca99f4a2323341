/*
 * Turns a palette's text into CSS rules. The entries are parsed into a map by role, the derived
 * shades and lights join it, and each role in the map then gives its rule. The map is sorted, so
 * the same colours give the same text in whatever order distinct roles are listed.
 */
#include "pack/palette.h"

#include <fmt/format.h>

#include <map>
#include <sstream>
#include <stdexcept>

#include "engine/core/color.h"

namespace ringlight::pack {
namespace {

/// A shade is deeper and leans toward the plum of the outlines; a plain darkening would look muddy.
Color shadeOf(const Color& color) {
    constexpr Color kShadowTint{0.89f, 0.83f, 0.91f};
    return mix(color, color * color, 0.3f) * kShadowTint;
}

Color lightOf(const Color& color) {
    const float brightness = std::max({color.r, color.g, color.b});
    // White's share grows with the strongest channel, from 0.15 for black to 0.45 for a colour
    // with a full channel.
    return mix(color, colors::kWhite, 0.15f + 0.3f * brightness);
}

std::string hexOf(const Color& color) {
    // Channels must lie within 0 to 1, since two hex digits end at 255. A channel of 0.5 gives
    // 127.5, which rounds to 128 and prints as 80.
    const auto byte = [](float channel) { return std::lround(channel * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

std::map<std::string, Color> parse(std::string_view palette) {
    std::map<std::string, Color> roles;
    std::istringstream words{std::string(palette)};
    for (std::string word; words >> word;) {
        const std::size_t colon = word.find(":#");
        // Without ":#" the digits stay empty and fail the length test below, so one check catches
        // both kinds of malformed entry.
        const std::string digits = colon == std::string::npos ? "" : word.substr(colon + 2);
        if (digits.size() != 6 || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
            throw std::invalid_argument(fmt::format("\"{}\" in the palette is not ROLE:#RRGGBB", word));
        }
        // A role that is listed twice keeps its last colour.
        roles[word.substr(0, colon)] = Color::hex(static_cast<std::uint32_t>(std::stoul(digits, nullptr, 16)));
    }
    return roles;
}

}  // namespace

std::string paletteStyle(std::string_view palette) {
    const std::map<std::string, Color> listed = parse(palette);
    std::map<std::string, Color> roles = listed;
    for (const auto& [role, color] : listed) {
        // These are variants already; without the skip, skin-shade would get a skin-shade-light of
        // its own.
        if (role.ends_with("-shade") || role.ends_with("-light") || role.ends_with("-stroke")) continue;
        // An emplace leaves an existing entry alone, which is how a listed skin-shade wins over
        // the derived one.
        roles.emplace(role + "-shade", shadeOf(color));
        roles.emplace(role + "-light", lightOf(color));
    }

    std::string style;
    for (const auto& [role, color] : roles) {
        // A listed skin-stroke sorts after skin, so its rule comes later than the .skin-stroke
        // that skin writes below and overrides it.
        if (role.ends_with("-stroke")) {
            style += fmt::format(".{}{{stroke:{}}}", role, hexOf(color));
        } else {
            style += fmt::format(".{0}{{fill:{1};stop-color:{1}}}.{0}-stroke{{stroke:{1}}}", role, hexOf(color));
        }
    }
    return style;
}

}  // namespace ringlight::pack
