// How bundles and their entries are named.
#pragma once

#include <string>
#include <string_view>

namespace ringlight {

std::string appVersion();

/// The file name of a bundle: its lower-cased name in lower-cased Base64, an underscore and the version.
std::string encBundleName(std::string_view name);

/// The form in which names are compared, since lookups ignore case.
std::string foldCase(std::string_view name);

}  // namespace ringlight
