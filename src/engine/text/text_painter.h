// Draws laid-out text. Glyphs are rendered at up to twice their size on screen, from a short ladder of sizes, so
// they are sharp at any window size, place and angle, and labels of like size share them.
#pragma once

#include "engine/graphics/painter.h"
#include "engine/text/text_layout.h"

namespace ringlight {

struct TextColors {
    Color fill;
    Color outline;
    /// In ems.
    float outlineWidth = 0;
    /// Multiplies all of them, and the colours of tags.
    Color tint;
};

/// One for each label: it remembers the label's glyph size, and keeps to it while the label's scale is moving.
class TextPainter {
public:
    /// `toWorld` maps the layout's design pixels.
    void draw(Painter& painter, const TextLayout& layout, const Affine& toWorld, const TextColors& colors);

private:
    int chooseRung(float pixelsPerEm, float pixelsPerEmUnscaled);

    float lastPixelsPerEm_ = 0;
    std::optional<int> restingRung_;
};

}  // namespace ringlight
