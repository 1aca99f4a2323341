// Colours with straight (not premultiplied) alpha, and the game's palette.
#pragma once

#include <cstdint>

namespace ringlight {

// Holds a colour as four floats, opaque white by default, and derives others by tinting, changing
// alpha and blending. All of it is constexpr, so the palette is worked out as the code compiles.
// No result is clamped to 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb) {
        // Moves the wanted byte to the bottom, then maps 0 to 255 onto 0 to 1: green in 0xFF7FB0
        // is 0x7F, so 127 / 255, about 0.498.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), 1};
    }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

// Alpha is blended like the other channels. A t outside 0 to 1 carries on past the two ends.
constexpr Color mix(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

namespace colors {
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kInk = Color::hex(0x5A2A55);
inline constexpr Color kPink = Color::hex(0xFF7FB0);
inline constexpr Color kViolet = Color::hex(0xA98BF5);
inline constexpr Color kBlue = Color::hex(0x7CC8FF);
inline constexpr Color kGold = Color::hex(0xFFD45E);
inline constexpr Color kGreen = Color::hex(0x6EDB7F);
inline constexpr Color kCream = Color::hex(0xFFF8F3);
}  // namespace colors

}  // namespace ringlight
