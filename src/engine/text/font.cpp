/*
 * Opens one font file as two faces: one stays at a fixed large size for measures in ems, which are
 * cached, and the other is resized for each glyph drawn. Drawing cuts the glyph out of SDL_ttf's
 * surface, grows it if asked and copies its coverage into all four channels.
 */
#include "engine/text/font.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <stdexcept>

#include "engine/assets/assets.h"

namespace ringlight {
namespace {

/// Measures come in whole pixels, so they are taken at a size where that loses nothing.
constexpr int kMeasuringSize = 1000;

/// A glyph's coverage from 0 to 255 with a clear margin, and the pen's place in it.
struct Coverage {
    Bitmap alpha;
    glm::ivec2 pen{0};
};

Coverage coverageOf(TTF_Font* face, char32_t letter, int margin) {
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    TTF_GlyphMetrics32(face, letter, &left, &right, &bottom, &top, nullptr);
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> line(
        TTF_RenderGlyph32_Blended(face, letter, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!line || right <= left || top <= bottom) return {};

    // The surface is a whole line of text, widened and heightened for whatever sticks out of it.
    const glm::ivec2 corner{std::max(left, 0), std::max(TTF_FontAscent(face) - top, 0)};
    // With left 2, right 10, top 12, bottom -3 and margin 1, the bitmap is 10 by 17 and the pen
    // lies at -1, 13 from its top left corner.
    Coverage coverage{Bitmap(right - left + 2 * margin, top - bottom + 2 * margin), {margin - left, margin + top}};
    for (int y = 0; y < std::min(top - bottom, line->h - corner.y); ++y) {
        const auto* row = static_cast<const std::uint32_t*>(line->pixels) + (corner.y + y) * line->pitch / 4;
        for (int x = 0; x < std::min(right - left, line->w - corner.x); ++x) {
            coverage.alpha.at(margin + x, margin + y) = row[corner.x + x] >> 24;
        }
    }
    return coverage;
}

/// Stamps a soft-edged disc on every pixel of the shape's edge.
Bitmap grown(const Bitmap& shape, float radius) {
    // The radius must be above 0: reach is then at least 1, and the neighbours read below lie
    // inside the bitmap.
    const int reach = static_cast<int>(std::ceil(radius));
    const int side = 2 * reach + 1;
    std::vector<int> disc;
    for (int y = -reach; y <= reach; ++y) {
        // Left unclamped, since the edge pixel's own coverage is added later. For a radius of 1.5,
        // a full pixel gives 255 at distance 1 and 255 - 127 = 128 at distance 2.
        for (int x = -reach; x <= reach; ++x) disc.push_back(static_cast<int>((radius - std::hypot(x, y)) * 255));
    }

    Bitmap result = shape;
    // Skips the border so that no stamp leaves the bitmap. The margin that render asks for is
    // wider than reach, so no part of the shape lies there.
    for (int y = reach; y < shape.height - reach; ++y) {
        for (int x = reach; x < shape.width - reach; ++x) {
            const int alpha = static_cast<int>(shape.at(x, y));
            const auto around = shape.at(x - 1, y) & shape.at(x + 1, y) & shape.at(x, y - 1) & shape.at(x, y + 1);
            // The AND is 255 only if all four neighbours are full, and such inner pixels need no
            // stamp.
            if (alpha == 0 || around == 255) continue;
            for (int row = 0; row < side; ++row) {
                std::uint32_t* pixels = &result.at(x - reach, y - reach + row);
                for (int i = 0; i < side; ++i) {
                    pixels[i] = std::max<std::uint32_t>(pixels[i], std::clamp(disc[row * side + i] + alpha, 0, 255));
                }
            }
        }
    }
    return result;
}

}  // namespace

Font& Font::instance() {
    static Font font;
    return font;
}

// SDL reads the font from file_ without copying it. Being declared first, file_ is filled before
// the faces open and outlives them.
Font::Font() : file_(Assets::read("font.ttf").value_or("")), measuring_(open()), rendering_(open()) {}

Font::Face Font::open() const {
    if (file_.empty()) throw std::runtime_error("There is no font: the built-in bundle is not mounted");
    TTF_Font* face = nullptr;
    if (TTF_Init() == 0) {
        face = TTF_OpenFontRW(SDL_RWFromConstMem(file_.data(), static_cast<int>(file_.size())), 1, kMeasuringSize);
    }
    if (!face) throw std::runtime_error(fmt::format("Cannot open the font: {}", TTF_GetError()));
    TTF_SetFontHinting(face, TTF_HINTING_NONE);
    // Each face made its own TTF_Init call, so each gives back one TTF_Quit.
    return {face, [](TTF_Font* opened) {
                TTF_CloseFont(opened);
                TTF_Quit();
            }};
}

bool Font::has(char32_t letter) const {
    return TTF_GlyphIsProvided32(measuring_.get(), letter) != 0;
}

float Font::advance(char32_t letter) {
    const auto [entry, isNew] = advances_.try_emplace(letter);
    if (isNew) {
        int pixels = 0;
        TTF_GlyphMetrics32(measuring_.get(), letter, nullptr, nullptr, nullptr, nullptr, &pixels);
        entry->second = static_cast<float>(pixels) / kMeasuringSize;
    }
    return entry->second;
}

float Font::kerning(char32_t left, char32_t right) {
    const auto [entry, isNew] = kernings_.try_emplace(std::uint64_t{left} << 32 | right);
    // Letters above 0xFFFF do not fit the 16-bit text of widthOf, so their kerning stays 0.
    if (isNew && std::max(left, right) <= 0xFFFF) {
        // The font's kerning only shows in shaped text. The bars keep overhangs out of the widths.
        const std::u32string pair{U'|', left, right, U'|'};
        entry->second = widthOf(pair) - widthOf(U"||") - advance(left) - advance(right);
    }
    return entry->second;
}

float Font::widthOf(std::u32string_view letters) const {
    std::vector<Uint16> text(letters.begin(), letters.end());
    text.push_back(0);
    int pixels = 0;
    TTF_SizeUNICODE(measuring_.get(), text.data(), &pixels, nullptr);
    return static_cast<float>(pixels) / kMeasuringSize;
}

GlyphImage Font::render(char32_t letter, int size, float spread) {
    TTF_SetFontSize(rendering_.get(), size);
    auto [bitmap, pen] = coverageOf(rendering_.get(), letter, static_cast<int>(std::ceil(spread)) + 1);
    if (spread > 0) bitmap = grown(bitmap, spread);
    // Copies the coverage into all four bytes, 0x80 to 0x80808080, which is white already
    // multiplied by its alpha.
    for (std::uint32_t& pixel : bitmap.pixels) pixel *= 0x01010101;

    const auto em = static_cast<float>(size);
    // Pixel rows count downwards and ems upwards from the baseline, so a height of 17 with pen.y
    // 13 at size 20 spans -0.2 to 0.65, margin included.
    const Rect area{Vec2(-pen.x, pen.y - bitmap.height) / em, Vec2(bitmap.width - pen.x, pen.y) / em};
    return {std::move(bitmap), area};
}

}  // namespace ringlight
