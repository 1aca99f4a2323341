#include "engine/text/text_painter.h"

#include "engine/text/font.h"

namespace ringlight {
namespace {

/// Rung n of the ladder is 2^(n/3) texels an em: from 16 to 256.
constexpr int kRungsPerDoubling = 3;
constexpr int kLowestRung = 12;
constexpr int kHighestRung = 24;
constexpr float kMostTexelsPerPixel = 2.1f;
/// Large letters look sharp with less, and their outlines are slow to make.
constexpr float kMostSpareTexels = 64;
constexpr float kSpreadStepsPerTexel = 4;

int rungFor(float pixelsPerEm) {
    const float texels = std::min(pixelsPerEm * kMostTexelsPerPixel, pixelsPerEm + kMostSpareTexels);
    const float rung = std::log2(std::max(texels, 1.0f)) * kRungsPerDoubling;
    return std::clamp(static_cast<int>(rung), kLowestRung, kHighestRung);
}

int sizeAt(int rung) {
    return static_cast<int>(std::lround(std::exp2(static_cast<float>(rung) / kRungsPerDoubling)));
}

struct Glyph {
    TextureRegion region;
    Rect area;
};

Glyph glyphOf(Painter& painter, char32_t letter, int size, float spreadInEms) {
    // The texture cache holds the pixels and may drop them; where they lie around the pen never changes.
    static std::unordered_map<std::uint64_t, Rect> areas;
    const auto steps = static_cast<std::uint16_t>(std::lround(spreadInEms * size * kSpreadStepsPerTexel));
    const std::uint64_t key = std::uint64_t{steps} << 48 | static_cast<std::uint64_t>(size) << 32 | letter;
    Rect& area = areas[key];
    const TextureRegion region = painter.textures().get({&areas, key}, [&] {
        GlyphImage image = Font::instance().render(letter, size, steps / kSpreadStepsPerTexel);
        area = image.area;
        return std::move(image.bitmap);
    });
    return {region, area};
}

}  // namespace

void TextPainter::draw(Painter& painter, const TextLayout& layout, const Affine& toWorld, const TextColors& colors) {
    const float em = layout.fontSize;
    if (!painter.isVisible(toWorld, {layout.bounds.min - em, layout.bounds.max + em})) return;
    const Vec2 scale = (painter.toPixels() * toWorld).scale();
    const float unscaled = painter.toPixels().x.x / kPixelsPerUnit;
    const int size = sizeAt(chooseRung(std::max(scale.x, scale.y) * em, unscaled * em));

    const auto drawLetter = [&](const PlacedLetter& placed, float spread, Color color) {
        if (placed.letter.code == U' ') return;
        const auto [region, area] =
            glyphOf(painter, placed.letter.code, size, spread + (placed.letter.bold ? kBoldSpread : 0));
        painter.draw(region, toWorld, {placed.pen + area.min * em, placed.pen + area.max * em}, color);
    };
    // Outlines lie under all letters. They fade sooner, or fading text would darken as they showed through it.
    if (colors.outlineWidth > 0 && colors.outline.a > 0) {
        const Color outline = colors.outline * colors.tint.withAlpha(colors.tint.a * colors.tint.a);
        for (const PlacedLetter& placed : layout.letters) drawLetter(placed, colors.outlineWidth, outline);
    }
    for (const PlacedLetter& placed : layout.letters) {
        drawLetter(placed, 0, placed.letter.color.value_or(colors.fill) * colors.tint);
    }
}

int TextPainter::chooseRung(float pixelsPerEm, float pixelsPerEmUnscaled) {
    constexpr float kStill = 1e-4f;
    const int wanted = rungFor(pixelsPerEm);
    const bool moving = std::abs(pixelsPerEm - lastPixelsPerEm_) > pixelsPerEm * kStill;
    lastPixelsPerEm_ = pixelsPerEm;
    if (!moving) restingRung_ = wanted;

    // A pulse keeps the resting size; a wider sweep goes by whole doublings from it.
    const int resting = restingRung_.value_or(rungFor(pixelsPerEmUnscaled));
    const int doublings = (wanted - resting) / kRungsPerDoubling;
    return resting + doublings * kRungsPerDoubling;
}

}  // namespace ringlight
