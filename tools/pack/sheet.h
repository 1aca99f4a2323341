// Splits a sheet, an SVG file of symbols, into drawings that stand alone.
#pragma once

#include "pack/drawing.h"

namespace ringlight::pack {

/// The definitions of all that a piece of SVG refers to, directly or through them.
std::string definitionsFor(std::string_view text, const std::function<std::string(const std::string& id)>& define);

/// The style rules that apply to every sheet.
std::string sharedStyle(const Path& content);

/// A drawing for each top-level symbol, with its palette and only the definitions that it reaches: that is quicker
/// to render, and a change to one shape leaves the other sprites in the cache. `file` is only for errors.
std::vector<Drawing> readSheet(std::string_view svg, const Path& file, std::string_view style);

}  // namespace ringlight::pack
