// A contact sheet for judging drawings by eye.
#pragma once

#include "pack/drawing.h"

namespace ringlight::pack {

/// Writes a PNG of the drawings in rows, each on a tile as large as its view box, with its name and size.
void writePreview(const std::vector<Drawing>& drawings, const Path& png);

}  // namespace ringlight::pack
