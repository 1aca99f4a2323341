// Makes the levels of detail of a picture, as small in the bundle as they can be without a visible loss.
#pragma once

#include "engine/graphics/bitmap.h"

namespace ringlight::pack {

/// What `unpackLevel` reads.
std::string packLevels(Bitmap full);

}  // namespace ringlight::pack
