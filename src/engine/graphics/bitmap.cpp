#include "engine/graphics/bitmap.h"

#include <zstd.h>

#include <cstring>

namespace ringlight {
namespace {

constexpr int kCompression = 9;

/// Comes before each level's compressed pixels.
struct LevelHeader {
    std::uint16_t width;
    std::uint16_t height;
    std::uint32_t bytes;
};

std::uint32_t average(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // Two channels at a time: each has eight spare bits above it for the sum.
    constexpr std::uint32_t kMask = 0x00FF00FF;
    constexpr std::uint32_t kRounding = 0x00020002;
    const auto pair = [&](int shift) {
        const std::uint32_t sum =
            (a >> shift & kMask) + (b >> shift & kMask) + (c >> shift & kMask) + (d >> shift & kMask);
        return ((sum + kRounding) >> 2 & kMask) << shift;
    };
    return pair(0) | pair(8);
}

Bitmap halved(const Bitmap& full) {
    Bitmap half(full.width / 2, full.height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            half.at(x, y) = average(full.at(2 * x, 2 * y), full.at(2 * x + 1, 2 * y), full.at(2 * x, 2 * y + 1),
                                    full.at(2 * x + 1, 2 * y + 1));
        }
    }
    return half;
}

std::string packLevel(const Bitmap& bitmap) {
    const std::size_t size = bitmap.pixels.size() * sizeof(std::uint32_t);
    std::string packed(ZSTD_compressBound(size), '\0');
    packed.resize(ZSTD_compress(packed.data(), packed.size(), bitmap.pixels.data(), size, kCompression));
    const LevelHeader header{static_cast<std::uint16_t>(bitmap.width), static_cast<std::uint16_t>(bitmap.height),
                             static_cast<std::uint32_t>(packed.size())};
    return std::string(reinterpret_cast<const char*>(&header), sizeof header) + packed;
}

}  // namespace

std::string packLevels(Bitmap full) {
    std::string packed = packLevel(full);
    for (int level = 1; level < kDetailLevels; ++level) {
        full = halved(full);
        packed += packLevel(full);
    }
    return packed;
}

std::optional<Bitmap> unpackLevel(std::string_view packed, int level) {
    LevelHeader header{};
    for (int i = 0; i <= level; ++i) {
        packed.remove_prefix(header.bytes);
        if (packed.size() < sizeof header) return std::nullopt;
        std::memcpy(&header, packed.data(), sizeof header);
        packed.remove_prefix(sizeof header);
        if (packed.size() < header.bytes) return std::nullopt;
    }
    const std::size_t size = sizeof(std::uint32_t) * header.width * header.height;
    if (ZSTD_getFrameContentSize(packed.data(), header.bytes) != size) return std::nullopt;
    Bitmap bitmap(header.width, header.height);
    if (ZSTD_decompress(bitmap.pixels.data(), size, packed.data(), header.bytes) != size) return std::nullopt;
    return bitmap;
}

}  // namespace ringlight
