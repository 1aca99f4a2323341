#include "pack/levels.h"

namespace ringlight::pack {
namespace {

/// The game halves a picture this small in a fraction of a millisecond, so no smaller level of it is stored.
constexpr std::size_t kQuickTexels = 200'000;

/// How much a pixel must differ from a neighbour to hide the loss of so many low bits of each channel.
constexpr int kContrastForFourBits = 40;
constexpr int kContrastForThreeBits = 16;

int difference(std::uint32_t a, std::uint32_t b) {
    int most = 0;
    for (const int shift : {0, 8, 16, 24}) {
        most = std::max(most, std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)));
    }
    return most;
}

/// None in a flat area or a gradient, where it would show as bands.
int bitsToSpare(const Bitmap& bitmap, int x, int y) {
    const std::uint32_t pixel = bitmap.at(x, y);
    const std::array around{bitmap.at(x - 1, y), bitmap.at(x + 1, y), bitmap.at(x, y - 1), bitmap.at(x, y + 1)};
    if ((pixel == around[0] || pixel == around[1]) && (pixel == around[2] || pixel == around[3])) return 0;
    int contrast = 0;
    for (const std::uint32_t other : around) contrast = std::max(contrast, difference(pixel, other));
    return contrast >= kContrastForFourBits ? 4 : contrast >= kContrastForThreeBits ? 3 : 0;
}

/// Nearly all the bytes of flat art go on the thousands of in-between colours along its edges. This gives each such
/// pixel a like colour that is in use already. What is opaque stays opaque.
Bitmap withFewerEdgeColors(const Bitmap& exact) {
    Bitmap result = exact;
    std::unordered_map<std::uint64_t, std::uint32_t> inUse;
    const auto isOpaque = [](std::uint32_t pixel) { return pixel >> 24 == 0xFF; };
    for (int y = 1; y + 1 < exact.height; ++y) {
        for (int x = 1; x + 1 < exact.width; ++x) {
            const int bits = bitsToSpare(exact, x, y);
            if (bits == 0) continue;
            const std::uint32_t pixel = exact.at(x, y);
            const std::array beside{result.at(x - 1, y), exact.at(x + 1, y)};
            const auto like = std::ranges::find_if(beside, [&](std::uint32_t other) {
                return difference(pixel, other) < 1 << (bits - 1) && isOpaque(other) == isOpaque(pixel);
            });
            const std::uint32_t rounded = pixel & (0xFFu << bits & 0xFF) * 0x01010101;
            const std::uint64_t kind = std::uint64_t{rounded} << 8 | bits << 1 | isOpaque(pixel);
            result.at(x, y) = like != beside.end() ? *like : inUse.try_emplace(kind, pixel).first->second;
        }
    }
    return result;
}

}  // namespace

std::string packLevels(Bitmap full) {
    std::string packed = packLevel(withFewerEdgeColors(full));
    for (int level = 1; level < kDetailLevels && full.pixels.size() > kQuickTexels; ++level) {
        full = halved(full);
        packed += packLevel(withFewerEdgeColors(full));
    }
    return packed;
}

}  // namespace ringlight::pack
