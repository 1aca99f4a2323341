// Turns SVG drawings into sprites.
#pragma once

#include "engine/core/geometry.h"
#include "engine/graphics/bitmap.h"
#include "pack/job.h"

namespace ringlight::pack {

struct Drawing {
    std::string name;
    /// The file to name in errors.
    Path source;
    /// What goes inside the <svg> element: styles, definitions and shapes.
    std::string body;
    /// In the drawing's own coordinates, so y points down.
    Rect viewBox;
    Insets slice;
    /// Texels a design pixel.
    float scale = 1;
};

/// The whole view box, stretched over that many pixels.
Bitmap render(const Drawing& drawing, int width, int height);

/// The corners of the smallest box that holds every texel with some ink: the first one in, the second just past it.
/// Both are zero when the bitmap is clear.
std::pair<glm::ivec2, glm::ivec2> inkBounds(const Bitmap& bitmap);

/// Adds the drawings to `bundle` as the atlas `name`, rendering in parallel those that are not in the cache.
/// Fails if a sprite's name is used anywhere else in the job.
void packAtlas(Job& job, BundleWriter& bundle, const std::string& name, const std::vector<Drawing>& drawings);

}  // namespace ringlight::pack
