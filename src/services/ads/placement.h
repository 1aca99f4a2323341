// The name under which an ad is shown and reported when its request gave none.
#pragma once

#include <string>

namespace ringlight {

inline constexpr const char* kUnknownPlacement = "unknown";

inline std::string placementOrUnknown(const std::string& placement) {
    return placement.empty() ? kUnknownPlacement : placement;
}

}  // namespace ringlight
