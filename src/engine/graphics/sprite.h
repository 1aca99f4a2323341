// A named picture. Its pixels stay packed in the bundle until it is first drawn.
#pragma once

#include <string>

#include "engine/core/geometry.h"

namespace ringlight {

class Bundle;

/// Lengths are in design pixels, from the bottom left corner of the picture.
struct Sprite {
    std::string name;
    Vec2 size{0};
    /// Where the drawing's own (0, 0) lies.
    Vec2 origin{0};
    /// The borders that keep their size when the picture is stretched.
    Insets slice;

    /// The part that has pixels; the transparent margins around it are not stored.
    Rect inked;
    /// Texels a design pixel, at the finest level of detail.
    float density = 1;
    /// Whether nothing at all shows through the picture.
    bool opaque = false;
    const Bundle* bundle = nullptr;

    /// The picture's rectangle around the drawing's (0, 0).
    Rect bounds() const { return {-origin, size - origin}; }
    bool sliced() const { return slice.left + slice.top + slice.right + slice.bottom > 0; }
};

}  // namespace ringlight
