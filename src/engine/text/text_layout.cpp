/*
 * Turns markup into placed letters by measuring once and breaking as often as needed. Paragraphs
 * stores running pen positions in ems, so that fit can try one font size after another without
 * asking the font again. layOutText then scales the chosen lines to design pixels and sets them
 * from the top down. linkAt searches the finished layout.
 */
#include "engine/text/text_layout.h"

#include <limits>

#include "engine/text/font.h"

namespace ringlight {
namespace {

/// In ems. The baseline lies so that capitals stand in the middle of their line.
constexpr float kLineHeight = 1.2f;
constexpr float kAscent = 0.95f;
constexpr float kShrinkStep = 0.96f;
/// A box made from the text's own measure must hold it in spite of rounding.
constexpr float kSlack = 0.01f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

struct Line {
    std::size_t first;
    std::size_t end;
};

struct Lines {
    std::vector<Line> lines;
    /// In ems.
    Vec2 size{0};
    bool splitsWord = false;
};

/// The letters measured once, in ems, so that they can be broken at many widths.
class Paragraphs {
public:
    explicit Paragraphs(const std::vector<Letter>& letters) : letters_(letters) {
        Font& font = Font::instance();
        for (std::size_t i = 0; i < letters.size(); ++i) {
            float advance = font.advance(letters[i].code) + (letters[i].bold ? 2 * kBoldSpread : 0);
            // Kerning counts towards the left letter of a pair, so each pen already stands where
            // its letter is drawn.
            if (i + 1 < letters.size() && !isBlank(i) && !isBlank(i + 1)) {
                advance += font.kerning(letters[i].code, letters[i + 1].code);
            }
            pens_.push_back(pens_.back() + advance);
        }
    }

    float width(std::size_t first, std::size_t end) const { return pens_[end] - pens_[first]; }
    bool isBlank(std::size_t i) const { return letters_[i].code == U' ' || letters_[i].code == U'\n'; }

    Lines breakAt(float limit) const {
        Lines result;
        for (std::size_t first = 0; first < letters_.size();) {
            const std::size_t next = nextLineStart(first, limit);
            if (next < letters_.size() && !mayBreakBefore(next)) result.splitsWord = true;
            std::size_t end = next;
            while (end > first && isBlank(end - 1)) --end;
            result.lines.push_back({first, end});
            result.size = {std::max(result.size.x, width(first, end)), result.size.y + kLineHeight};
            first = next;
        }
        return result;
    }

private:
    bool mayBreakBefore(std::size_t i) const {
        // "well-known" may break after its hyphen, but " -5" may not, nor may a hyphen that opens
        // the text.
        const bool afterHyphen = letters_[i - 1].code == U'-' && i > 1 && !isBlank(i - 2);
        return isBlank(i - 1) || afterHyphen;
    }

    std::size_t nextLineStart(std::size_t first, float limit) const {
        std::optional<std::size_t> wordStart;
        for (std::size_t i = first; i < letters_.size(); ++i) {
            if (letters_[i].code == U'\n') return i + 1;
            // The first letter is taken whatever its width, so each line moves on by at least one
            // letter and breakAt ends.
            if (i == first || isBlank(i)) continue;
            // Noted before the width is tested, so that a word whose first letter is too far out
            // moves down whole. With letters and blanks 1 em wide and a limit of 3, "ab cd" breaks
            // at index 3.
            if (mayBreakBefore(i)) wordStart = i;
            if (width(first, i + 1) > limit) return wordStart.value_or(i);
        }
        return letters_.size();
    }

    const std::vector<Letter>& letters_;
    std::vector<float> pens_{0};
};

float limitOf(float side) {
    return side > 0 ? side + kSlack : kUnlimited;
}

/// Gives the lines at the largest size that fits with no word split, and sets that size in `layout`.
Lines fit(const Paragraphs& text, const TextFormat& format, TextLayout& layout) {
    const Vec2 limit{limitOf(format.box.x), limitOf(format.box.y)};
    // At size 40 a minimum of 0 lets the text shrink to 1; a minimum above fontSize allows no
    // shrinking.
    const float least = std::clamp(format.minFontSize, std::min(1.0f, format.fontSize), format.fontSize);
    for (float size = format.fontSize;; size = std::max(least, size * kShrinkStep)) {
        // A box 200 wide holds about 5 ems at size 40 and 5.2 at 38.4, so the breaks are worked
        // out anew for each size.
        Lines lines = text.breakAt(format.wrap ? limit.x / size : kUnlimited);
        layout.fontSize = size;
        layout.overflows = lines.size.x * size > limit.x || lines.size.y * size > limit.y;
        if (size <= least || !(layout.overflows || lines.splitsWord)) return lines;
    }
}

}  // namespace

TextLayout layOutText(std::string_view markup, const TextFormat& format) {
    StyledText styled = parseMarkup(markup);
    TextLayout layout{.links = std::move(styled.links)};
    if (styled.letters.empty() || format.fontSize <= 0) return layout;

    const Paragraphs text(styled.letters);
    const Lines lines = fit(text, format, layout);
    const float em = layout.fontSize;
    // For a side of 0 this is minus the text's size times the alignment: text 200 wide at 0.5 runs
    // from -100 to 100.
    const Vec2 corner = (format.box - lines.size * em) * format.alignment;
    layout.bounds = {corner, corner + lines.size * em};
    layout.lineCount = static_cast<int>(lines.lines.size());

    float baseline = layout.bounds.max.y - kAscent * em;
    for (const auto& [first, end] : lines.lines) {
        const float left = (format.box.x - text.width(first, end) * em) * format.alignment.x;
        for (std::size_t i = first; i < end; ++i) {
            layout.letters.push_back(
                {styled.letters[i], {left + text.width(first, i) * em, baseline}, text.width(i, i + 1) * em});
        }
        baseline -= kLineHeight * em;
    }
    return layout;
}

std::optional<std::string> TextLayout::linkAt(Vec2 point) const {
    for (const auto& [letter, pen, advance] : letters) {
        // From 0.25 em below the baseline to 0.95 em above it, so the cells of neighbouring lines
        // meet.
        const Rect cell{pen + Vec2{0, (kAscent - kLineHeight) * fontSize}, pen + Vec2{advance, kAscent * fontSize}};
        if (letter.link && cell.contains(point)) return links[*letter.link];
    }
    return std::nullopt;
}

}  // namespace ringlight
