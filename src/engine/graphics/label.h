// Draws UTF-8 text in its node's rectangle. It may hold the tags <color=…>, <b> and <link=…>.
#pragma once

#include <functional>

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
/// A text written in a template is shown through `translateWritten`, so that one template serves every language; a
/// text that code sets is shown as it is given.
class Label final : public Graphic {
public:
    /// Gives what to show for a text written in a template. Unset, the written text is shown.
    static inline std::function<std::string(std::string_view written)> translateWritten;
    /// Makes every label look its written text up again, as after a change of language.
    static void retranslateWritten() { ++writtenRevision_; }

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

    /// The text as it is shown.
    const std::string& text() const;
    void setText(std::string_view text);
    /// Sets an English text as a template writes one, to be shown through `translateWritten` as well.
    void setWrittenText(std::string_view english);
    /// The text that the template wrote.
    const std::string& written() const { return written_; }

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

    static inline unsigned writtenRevision_ = 1;

    std::string written_;
    bool setByCode_ = false;
    /// The revision of the translation that `text_` holds; 0 for none yet.
    mutable unsigned revision_ = 0;
    mutable std::string text_;
    mutable Cached shown_;
    mutable Cached preferred_;
    TextPainter textPainter_;
};

}  // namespace ringlight
