// Pixels in memory, and the packed form in which a bundle keeps them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ringlight {

/// Rows from the top down, of 0xAARRGGBB with premultiplied alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Bitmap() = default;
    Bitmap(int w, int h, std::uint32_t fill = 0) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}

    std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const std::uint32_t& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

/// The renderer has no mipmaps, so a picture is drawn from its full, half or quarter size.
inline constexpr int kDetailLevels = 3;
/// Both sides of a picture must be multiples of this to halve evenly.
inline constexpr int kDetailBlock = 1 << (kDetailLevels - 1);

Bitmap halved(const Bitmap& full);

/// A packed picture is one or more of these in a row, each half the size of the one before.
std::string packLevel(const Bitmap& bitmap);
/// A level that is not stored is made from the last one that is. Gives none if the bytes are damaged.
std::optional<Bitmap> unpackLevel(std::string_view packed, int level);

}  // namespace ringlight
