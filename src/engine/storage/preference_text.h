// The text of a preferences file: one flat JSON object of texts and numbers, with a check of its content.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ringlight {

using PreferenceValue = std::variant<std::string, std::int64_t, double>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

/// The entry that holds the check of all the others. It is no value of its own: it is never among those read.
inline constexpr std::string_view kPreferenceCheckKey = "checksum";

struct PreferenceContents {
    PreferenceValues values;
    /// The keys that held neither a text nor a number.
    std::vector<std::string> rejected;
    /// The values are the fallback's, and the file proper is yet to be written.
    bool recovered = false;
    /// A damaged file was set aside on the way to these values.
    bool damaged = false;
};

/// Why a text is of no use at all.
struct PreferenceFault {
    /// The text is JSON, so that some of it may still look right.
    bool parsed;
    std::string reason;
};

/// A text without a check, as older versions wrote, is taken as it is.
std::variant<PreferenceContents, PreferenceFault> readPreferences(const std::string& text);
std::string writePreferences(const PreferenceValues& values);

}  // namespace ringlight
