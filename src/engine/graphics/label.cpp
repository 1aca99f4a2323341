/*
 * Shows text that comes either from the scene, translated on the way, or from code, which is shown
 * as given. Setters only mark things stale; text() translates when next asked, and layouts are
 * made on demand. Drawing and measuring each have their own cached layout, so neither pushes out
 * the other's.
 */
#include "engine/graphics/label.h"

#include "engine/core/run_state.h"

namespace ringlight {
namespace {

const ComponentType<Label> labelType;

constexpr float kUsualOutline = 0.1f;
constexpr float kWidestOutline = 0.5f;

}  // namespace

void parseValue(std::string_view text, TextAlign& value) {
    parseEnum(text, value, {"left", "center", "right"});
}

void parseValue(std::string_view text, TextVAlign& value) {
    parseEnum(text == "center" ? "middle" : text, value, {"bottom", "middle", "top"});
}

void Label::fields(Fields& f) {
    Graphic::fields(f);
    f("text", written_).copied(setByCode_)("fontSize", fontSize)("outline", outline)("outlineWidth", outlineWidth);
    f("align", align)("valign", valign)("wrap", wrap)("shrink", shrink)("minFontSize", minFontSize);
    f.copied(text_);
}

void Label::setWrittenText(std::string_view english) {
    // The same English again keeps the finished translation, but text set by code is replaced even
    // so.
    if (!setByCode_ && english == written_) return;
    written_ = english;
    setByCode_ = false;
    revision_ = 0;
}

const std::string& Label::text() const {
    // Translation runs again only when the shared revision has moved on, and the layouts are
    // dropped only if the words really differ.
    if (!setByCode_ && revision_ != writtenRevision_) {
        revision_ = writtenRevision_;
        std::string shown = translateWritten ? translateWritten(written_) : written_;
        if (shown != text_) {
            text_ = std::move(shown);
            shown_.format.reset();
            preferred_.format.reset();
        }
    }
    return text_;
}

void Label::setText(std::string_view text) {
    // Compared before the flag changes. Text that merely equals the translation must still count
    // as set by code, or a later translation would replace it.
    const bool same = setByCode_ && text == text_;
    setByCode_ = true;
    if (same) return;
    text_ = text;
    shown_.format.reset();
    preferred_.format.reset();
}

const TextLayout& Label::Cached::get(std::string_view text, const TextFormat& wanted) {
    // Only the format is compared, not the text, so whatever changes `text_` must reset both
    // formats or the old words stay on screen.
    if (format != wanted) layout = layOutText(text, wanted);
    format = wanted;
    return layout;
}

// Works in drawing pixels, hence the division of the node's size. Without `shrink` the smallest
// size equals the normal one, which leaves nothing to shrink. Alignments of 0, 1 and 2 become 0,
// 0.5 and 1.
const TextLayout& Label::layoutFor(float pixel) const {
    return shown_.get(text(), {.fontSize = fontSize,
                               .minFontSize = shrink ? minFontSize : fontSize,
                               .wrap = wrap,
                               .box = node().size() / pixel,
                               .alignment = Vec2(static_cast<int>(align), static_cast<int>(valign)) / 2.0f});
}

Vec2 Label::preferredSize() const {
    const float pixel = node().pixel();
    // The box has a width only when wrapping, and never a height; the height is what is being
    // asked for.
    const TextFormat format{fontSize, fontSize, wrap, {wrap ? node().size().x / pixel : 0, 0}};
    return preferred_.get(text(), format).bounds.size() * pixel;
}

std::optional<std::string> Label::linkAt(Vec2 worldPoint) const {
    // Goes from world to node to layout, undoing the transform that draw applies.
    return layout().linkAt(layoutToNode(node().pixel()).inverse() * node().toLocal(worldPoint));
}

Affine Label::layoutToNode(float pixel) const {
    return Affine::of(node().rect().min, 0, Vec2{pixel});
}

float Label::outlineInEms() const {
    // A width of 3 at font size 24 gives 0.125; 20 would give 0.83 and is held to 0.5. Zero or
    // less selects the usual outline.
    return outlineWidth > 0 ? std::min(outlineWidth / fontSize, kWidestOutline) : kUsualOutline;
}

void Label::draw(Painter& painter, const DrawState& state) {
    // The combined opacity travels in the tint alone, and the colour is passed as opaque, so its
    // alpha is not applied twice: 0.5 and 0.5 give 0.25.
    const float opacity = color.a * state.tint.a;
    if (text().empty() || opacity <= 0) return;
    textPainter_.draw(painter, layoutFor(state.pixel), state.toWorld * layoutToNode(state.pixel),
                      {color.withAlpha(1), outline, outlineInEms(), state.tint.withAlpha(opacity)});
}

/// Another run in the same process starts with these as the first run did.
[[maybe_unused]] const bool kRestarts = RunState::keep(Label::translateWritten);

}  // namespace ringlight
