// Draws UTF-8 text in its node's rectangle. It may hold the tags <color=…>, <b> and <link=…>.
#pragma once

#include "engine/scene/graphic.h"
#include "engine/text/text_painter.h"

namespace ringlight {

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Bottom, Middle, Top };
void parseValue(std::string_view text, TextAlign& value);
void parseValue(std::string_view text, TextVAlign& value);

/// Fields: `text`, `fontSize`, `color` (ink unless set), `outline`, `outlineWidth`, `align` (left, center, right),
/// `valign` (top, middle, bottom), `wrap`, `shrink`, `minFontSize`, `blocks`.
/// Lengths are in design pixels, in the world too. A side of the node that is 0 sets the text no limit.
/// Text is laid out only when it is drawn or measured.
class Label final : public Graphic {
public:
    Label() { color = colors::kInk; }

    float fontSize = 40;
    Color outline = colors::kInk.withAlpha(0);
    /// 0 gives a width that suits the font size.
    float outlineWidth = 0;
    TextAlign align = TextAlign::Center;
    TextVAlign valign = TextVAlign::Middle;
    bool wrap = true;
    /// Makes text that doesn't fit smaller, down to `minFontSize`.
    bool shrink = true;
    float minFontSize = 20;

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    /// What the text needs at its full size, in the node's units; if it wraps, within the node's present width.
    Vec2 preferredSize() const;
    /// The target of the link at that point, if any.
    std::optional<std::string> linkAt(Vec2 worldPoint) const;
    /// The text as it is drawn now.
    const TextLayout& layout() const { return layoutFor(node().pixel()); }

    void fields(Fields& f) override;
    void draw(Painter& painter, const DrawState& state) override;

private:
    /// A layout, and the format that it was made for.
    struct Cached {
        std::optional<TextFormat> format;
        TextLayout layout;

        const TextLayout& get(std::string_view text, const TextFormat& wanted);
    };

    const TextLayout& layoutFor(float pixel) const;
    Affine layoutToNode(float pixel) const;
    float outlineInEms() const;

    std::string text_;
    mutable Cached shown_;
    mutable Cached preferred_;
    TextPainter textPainter_;
};

}  // namespace ringlight
