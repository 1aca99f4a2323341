// The classes that spare a garment's drawing its shading, print, edging and mirror image.
#pragma once

#include <pugixml.hpp>
#include <string_view>

namespace ringlight::pack {

/// How the ids of the clip paths that shading adds begin. Each is defined where it is used.
constexpr std::string_view kShadeClipPrefix = "inside-";

/// Rewrites every element below `root` that has such a class as plain SVG. docs/content.md lists them.
void expandShorthand(pugi::xml_node root);

}  // namespace ringlight::pack
