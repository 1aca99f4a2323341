// Breaks text into lines, shrinks it to its box and places each letter. Lengths are in design pixels.
#pragma once

#include "engine/core/geometry.h"
#include "engine/text/markup.h"

namespace ringlight {

/// Bold letters are the font's own, grown all round by this many ems.
inline constexpr float kBoldSpread = 0.018f;

struct TextFormat {
    float fontSize = 0;
    /// How far the text may shrink to fit.
    float minFontSize = 0;
    bool wrap = false;
    /// A side of 0 sets no limit.
    Vec2 box{0};
    /// Where the text lies in its box, from the bottom left, in 0..1.
    Vec2 alignment{0.5f};

    bool operator==(const TextFormat&) const = default;
};

struct PlacedLetter {
    Letter letter;
    /// On the baseline, from the bottom left corner of the box.
    Vec2 pen{0};
    float advance = 0;
};

struct TextLayout {
    std::vector<PlacedLetter> letters;
    std::vector<std::string> links;
    /// After shrinking.
    float fontSize = 0;
    int lineCount = 0;
    /// Around all lines.
    Rect bounds;
    /// Whether it is too large for its box even at the least size.
    bool overflows = false;

    /// The target of the link at a point, if any.
    std::optional<std::string> linkAt(Vec2 point) const;
};

TextLayout layOutText(std::string_view markup, const TextFormat& format);

}  // namespace ringlight
