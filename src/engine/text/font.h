// The game's one typeface: its measures, in ems, and its glyphs as pixels.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/geometry.h"
#include "engine/graphics/bitmap.h"

struct _TTF_Font;

namespace ringlight {

/// A glyph in white.
struct GlyphImage {
    Bitmap bitmap;
    /// Where it lies around the pen on the baseline, in ems.
    Rect area;
};

class Font {
public:
    /// Opens the font of the built-in bundle on first use; throws if that is not mounted.
    static Font& instance();

    bool has(char32_t letter) const;
    float advance(char32_t letter);
    float kerning(char32_t left, char32_t right);

    /// At `size` pixels an em. A `spread` in pixels grows the shape all round, for bold type and for outlines.
    GlyphImage render(char32_t letter, int size, float spread);

private:
    using Face = std::shared_ptr<_TTF_Font>;

    Font();
    Face open() const;
    float widthOf(std::u32string_view letters) const;

    std::string file_;
    Face measuring_;
    Face rendering_;
    std::unordered_map<char32_t, float> advances_;
    std::unordered_map<std::uint64_t, float> kernings_;
};

}  // namespace ringlight
