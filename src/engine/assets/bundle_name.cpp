/*
 * Builds bundle file names and folds names for comparison.
 */
#include "engine/assets/bundle_name.h"

#include "engine/core/base64.h"

namespace ringlight {

std::string appVersion() {
    return RINGLIGHT_VERSION;
}

std::string encBundleName(std::string_view name) {
    // "Hub" becomes "hub", then "aHVi", then "ahvi", before the version is added. The last folding
    // loses the Base64 case, so the name cannot be decoded back.
    return foldCase(toBase64(foldCase(name))) + "_" + appVersion();
}

std::string foldCase(std::string_view name) {
    std::string folded(name);
    for (char& c : folded) {
        // Only ASCII letters change, whatever the locale; the bytes of other UTF-8 characters stay
        // as they are.
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return folded;
}

}  // namespace ringlight
