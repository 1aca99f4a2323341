// Base64 with the standard alphabet and padding.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ringlight {

std::string toBase64(std::string_view bytes);

/// Passes over white space; gives none for anything else that is not Base64.
std::optional<std::string> fromBase64(std::string_view text);

}  // namespace ringlight
