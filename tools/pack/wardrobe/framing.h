// Finds the view box of a picture that was composed and not drawn to size.
#pragma once

#include "pack/drawing.h"

namespace ringlight::pack {

/// Makes the view box just large enough for the ink.
void frameTightly(Drawing& drawing, const Cache& cache);

/// Scales the ink to fill the view box that the drawing has, and applies `filter`, whose id is "die-cut".
void fitAsIcon(Drawing& drawing, std::string_view filter, const Cache& cache);

}  // namespace ringlight::pack
