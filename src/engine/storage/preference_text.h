// The text of a preferences file: one flat JSON object of texts and numbers, with a check of its content.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ringlight {

using PreferenceValue = std::variant<std::string, std::int64_t, double>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

/// The entry that holds the check of all the others. It is no value of its own: it is never among those read, and
/// none may be stored under its name.
inline constexpr std::string_view kPreferenceCheckKey = "checksum";

/// What the owner of the values makes of one copy of them.
struct CopyReading {
    /// How far the player had come, compared element by element: of two damaged copies, play goes on from the one
    /// that holds more. Empty when the copy holds no progress at all.
    std::vector<std::int64_t> progress;
    /// Values that its owner cannot use were found in it.
    bool damaged = false;
};
using ProgressMeasure = std::function<CopyReading(const PreferenceValues&)>;

struct PreferenceContents {
    PreferenceValues values;
    /// The keys that held neither a text nor a number.
    std::vector<std::string> rejected;
    /// The values are not those of the file proper, which is yet to be written.
    bool recovered = false;
    /// A damaged file was set aside, or kept a copy of, on the way to these values.
    bool damaged = false;
    /// Damage left nothing that held progress: play starts anew, beside the damaged files.
    bool afresh = false;
};

/// One text as read, value by value, however damaged it is: even where it is no JSON, each of its lines that still
/// holds an entry is read.
struct PreferenceReading {
    PreferenceContents contents;
    /// Why the text cannot be trusted, if it cannot.
    std::optional<std::string> fault;
    /// The text is a JSON object.
    bool parsed = false;
    /// It carries a check, right or wrong: the folder is one that the check is written in.
    bool checked = false;
    /// The check that it carries, when that can be read, and the check of what it holds. Two copies written together
    /// carry the same check, which damage to one of them leaves in one of these two.
    std::optional<std::string> heldCheck;
    std::optional<std::string> contentCheck;

    /// Whether anything at all could be read of it.
    bool readable() const { return parsed || !contents.values.empty() || !contents.rejected.empty(); }
};

PreferenceReading readPreferences(const std::string& text);
std::string writePreferences(const PreferenceValues& values);

}  // namespace ringlight
