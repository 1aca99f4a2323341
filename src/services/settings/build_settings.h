// What is supplied with the build in settings.json: identifiers, the mediation key and the game's addresses.
#pragma once

#include <string>
#include <string_view>

namespace ringlight::BuildSettings {

/// Empty when there is no such setting.
std::string get(std::string_view name);

inline std::string privacyUrl() {
    return get("privacyUrl");
}

inline std::string termsUrl() {
    return get("termsUrl");
}

inline std::string applicationId() {
    return get("applicationId");
}

}  // namespace ringlight::BuildSettings
