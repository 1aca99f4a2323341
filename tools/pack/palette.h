// Palettes, which let one shape serve many sprites.
#pragma once

#include <string>
#include <string_view>

namespace ringlight::pack {

/// The style rules for "ROLE:#RRGGBB …": ROLE, ROLE-shade and ROLE-light as fills and gradient stops, and each with
/// -stroke. Shade and light are derived unless they are listed. Throws std::invalid_argument for a malformed entry.
std::string paletteStyle(std::string_view palette);

}  // namespace ringlight::pack
