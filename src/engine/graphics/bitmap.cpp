/*
 * Packs a picture and restores it at a chosen level of detail. Each pixel becomes a one-byte code,
 * with a list of the colours that were not in the table of recent ones; zstd then compresses codes
 * and colours apart. packLevel and decode must fill that table in step: the same zeroed start, the
 * same slotOf and the same updates. unpackLevel uses the sizes in the headers to step over levels.
 */
#include "engine/graphics/bitmap.h"

#include <zstd.h>

#include <array>
#include <cstring>

namespace ringlight {
namespace {

constexpr int kCompression = 11;

/// A level is this header, a code for each pixel, and the colours that the codes call for; both are compressed.
struct LevelHeader {
    // The header is stored as it lies in memory, so the order and widths of these fields are part
    // of the format. Sixteen bits allow sides up to 65535.
    std::uint16_t width;
    std::uint16_t height;
    std::uint32_t codeBytes;
    std::uint32_t colorBytes;
};

/// A code is the slot of a colour met lately, or `kNewColor` for the next from the list, which then takes its slot.
constexpr std::uint8_t kNewColor = 255;
using RecentColors = std::array<std::uint32_t, kNewColor>;

std::uint8_t slotOf(std::uint32_t color) {
    constexpr std::uint32_t kScatter = 2654435761;
    // The remainder is 0 to 254, so a slot never collides with `kNewColor`. Colour 0 gets slot 0
    // and colour 1 slot 213.
    return static_cast<std::uint8_t>((color * kScatter >> 16) % kNewColor);
}

template <class T>
std::string compress(const std::vector<T>& items) {
    // Room for the worst case, so that compression cannot run out of space; the next line trims it
    // to the real size.
    std::string packed(ZSTD_compressBound(items.size() * sizeof(T)), '\0');
    packed.resize(ZSTD_compress(packed.data(), packed.size(), items.data(), items.size() * sizeof(T), kCompression));
    return packed;
}

/// Gives nothing for damaged bytes, or for more than `most` items.
template <class T>
std::vector<T> expand(std::string_view packed, std::size_t most) {
    const auto size = ZSTD_getFrameContentSize(packed.data(), packed.size());
    // zstd reports an unknown or unreadable size as an enormous number, so this refuses those as
    // well, before anything is allocated.
    if (size > most * sizeof(T)) return {};
    std::vector<T> items(size / sizeof(T));
    // An error code never equals the size. A size that is no whole number of items fails too,
    // since the buffer was rounded down.
    if (ZSTD_decompress(items.data(), items.size() * sizeof(T), packed.data(), packed.size()) != size) return {};
    return items;
}

std::optional<Bitmap> decode(const LevelHeader& header, std::string_view body) {
    const std::size_t count = std::size_t{header.width} * header.height;
    const auto codes = expand<std::uint8_t>(body.substr(0, header.codeBytes), count);
    const auto colors = expand<std::uint32_t>(body.substr(header.codeBytes), count);
    // Only the codes must match the pixel count. The colour list may be shorter; if it is damaged
    // or runs out, the loop finds out at the next `kNewColor`.
    if (codes.size() != count) return std::nullopt;

    Bitmap bitmap(header.width, header.height);
    RecentColors recent{};
    auto next = colors.begin();
    auto pixel = bitmap.pixels.begin();
    for (std::uint8_t code : codes) {
        if (code == kNewColor) {
            if (next == colors.end()) return std::nullopt;
            // The code is replaced by the slot, so a new colour and a repeated one are both read
            // from the table below.
            code = slotOf(*next);
            recent[code] = *next++;
        }
        *pixel++ = recent[code];
    }
    return bitmap;
}

std::uint32_t average(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // Two channels at a time: each has eight spare bits above it for the sum.
    constexpr std::uint32_t kMask = 0x00FF00FF;
    // Adds 2 to each channel before the division by 4, to round to nearest: 1, 2, 2 and 2 add up
    // to 7, and 9 / 4 gives 2. The largest sum, 1022, stays clear of the next channel.
    constexpr std::uint32_t kRounding = 0x00020002;
    const auto pair = [&](int shift) {
        const std::uint32_t sum =
            (a >> shift & kMask) + (b >> shift & kMask) + (c >> shift & kMask) + (d >> shift & kMask);
        return ((sum + kRounding) >> 2 & kMask) << shift;
    };
    return pair(0) | pair(8);
}

}  // namespace

// An odd side loses its last row or column: 5 becomes 2. Premultiplied alpha is what allows the
// channels to be averaged separately.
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
    std::vector<std::uint8_t> codes;
    std::vector<std::uint32_t> colors;
    RecentColors recent{};
    for (const std::uint32_t color : bitmap.pixels) {
        const std::uint8_t slot = slotOf(color);
        // The table starts at zero, so a leading pixel of colour 0 is coded as slot 0 and adds
        // nothing to the list.
        codes.push_back(recent[slot] == color ? slot : kNewColor);
        if (recent[slot] != color) colors.push_back(recent[slot] = color);
    }
    const std::string packedCodes = compress(codes);
    const std::string packedColors = compress(colors);
    const LevelHeader header{static_cast<std::uint16_t>(bitmap.width), static_cast<std::uint16_t>(bitmap.height),
                             static_cast<std::uint32_t>(packedCodes.size()),
                             static_cast<std::uint32_t>(packedColors.size())};
    return std::string(reinterpret_cast<const char*>(&header), sizeof header) + packedCodes + packedColors;
}

std::optional<Bitmap> unpackLevel(std::string_view packed, int level) {
    LevelHeader header{};
    if (packed.size() < sizeof header) return std::nullopt;
    std::memcpy(&header, packed.data(), sizeof header);
    packed.remove_prefix(sizeof header);
    const std::size_t bytes = std::size_t{header.codeBytes} + header.colorBytes;
    if (packed.size() < bytes) return std::nullopt;
    // Steps to the next level while there is one. On the last stored level `level` keeps what is
    // still to be halved: asking for level 2 where two are stored skips one, then halves once.
    if (level > 0 && packed.size() > bytes) return unpackLevel(packed.substr(bytes), level - 1);

    std::optional<Bitmap> bitmap = decode(header, packed.substr(0, bytes));
    for (; bitmap && level > 0; --level) bitmap = halved(*bitmap);
    return bitmap;
}

}  // namespace ringlight
