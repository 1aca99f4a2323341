#include "engine/storage/preference_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

namespace ringlight {
namespace {

using nlohmann::json;

/// The depth at which the parser meets the keys of the outermost object.
constexpr int kTopLevel = 1;
/// Where the deepest list or object that any file holds begins: the check's own, a value of the outermost object.
/// Anything deeper is damage, and is dropped as it is parsed, so that nothing after the parser has to walk it.
constexpr int kDeepestStructure = kTopLevel;

/// How the check is written: as an object, which versions that wrote no check drop as a value of the wrong kind, so
/// that the files they write are taken for their own, unchecked, and not for damaged ones.
constexpr const char* kCheckForm = "fnv1a";

/// FNV-1a: a change of any one byte always changes it, which is the damage a disk or a careless edit does.
std::string checkOf(const json& values) {
    constexpr std::uint64_t kOffsetBasis = 0xcbf29ce484222325;
    constexpr std::uint64_t kPrime = 0x100000001b3;
    std::uint64_t hash = kOffsetBasis;
    for (const char byte : values.dump(-1, ' ', false, json::error_handler_t::replace)) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * kPrime;
    }
    return fmt::format("{:016x}", hash);
}

/// The check as it is held: an object now, a bare text as the first versions with a check wrote it.
std::optional<std::string> heldCheck(const json& held) {
    if (held.is_string()) return held.get<std::string>();
    if (held.is_object() && held.size() == 1 && held.contains(kCheckForm) && held[kCheckForm].is_string()) {
        return held[kCheckForm].get<std::string>();
    }
    return std::nullopt;
}

/// Whether a whole number is among those kept, which end where a signed 64-bit one does.
bool isKeptWhole(const json& value) {
    return value.is_number_integer() &&
           (!value.is_number_unsigned() || std::in_range<std::int64_t>(value.get<std::uint64_t>()));
}

PreferenceContents contentsOf(const json& root) {
    PreferenceContents contents;
    for (const auto& [key, value] : root.items()) {
        if (value.is_string()) {
            contents.values[key] = value.get<std::string>();
        } else if (isKeptWhole(value)) {
            contents.values[key] = value.get<std::int64_t>();
        } else if (value.is_number()) {
            // A whole number beyond those kept is read as a real too, so that no reader takes it for -1.
            contents.values[key] = value.get<double>();
        } else {
            contents.rejected.push_back(key);
        }
    }
    return contents;
}

struct Parsed {
    json root;
    std::optional<std::string> repeated;
    bool tooDeep = false;
};

Parsed parse(std::string_view text) {
    Parsed parsed;
    // The parser would keep the last of two equal keys, and so hide that the file is not as it was written.
    std::set<std::string, std::less<>> keys;
    const json::parser_callback_t watch = [&](int depth, json::parse_event_t event, json& value) {
        if (event == json::parse_event_t::key && depth == kTopLevel && !keys.insert(value.get<std::string>()).second) {
            parsed.repeated = value.get<std::string>();
        }
        const bool opens = event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
        if (opens && depth > kDeepestStructure) {
            parsed.tooDeep = true;
            return false;
        }
        return true;
    };
    parsed.root = json::parse(text, watch, false);
    return parsed;
}

/// A line with its bytes that no JSON text may hold replaced: those that are no UTF-8, and control characters.
std::string mended(std::string_view line) {
    std::string text = json::parse(json(line).dump(-1, ' ', false, json::error_handler_t::replace)).get<std::string>();
    std::ranges::replace_if(
        text, [](char c) { return static_cast<unsigned char>(c) < ' '; }, ' ');
    return text;
}

/// What can still be read of a text that is no JSON at all: each entry on a line of its own, as the writer puts it,
/// read by itself, so that damage to one line costs that line alone.
PreferenceContents salvaged(std::string_view text) {
    json root = json::object();
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string line = mended(text.substr(start, end - start));
        start = end + 1;
        const auto first = line.find_first_not_of(" {");
        const auto last = line.find_last_not_of(" ,}");
        if (first == std::string::npos || last == std::string::npos || last < first) continue;
        Parsed entry = parse("{" + line.substr(first, last - first + 1) + "}");
        if (!entry.root.is_object()) continue;
        for (auto& [key, value] : entry.root.items()) root.emplace(key, std::move(value));
    }
    root.erase(kPreferenceCheckKey);
    return contentsOf(root);
}

}  // namespace

PreferenceReading readPreferences(const std::string& text) {
    Parsed parsed = parse(text);
    PreferenceReading reading;
    if (!parsed.root.is_object()) {
        reading.fault = "it is not a JSON object";
        reading.contents = salvaged(text);
        return reading;
    }
    reading.parsed = true;
    json& root = parsed.root;

    if (const auto held = root.find(kPreferenceCheckKey); held != root.end()) {
        reading.checked = true;
        reading.heldCheck = heldCheck(*held);
        root.erase(held);
    }
    reading.contentCheck = checkOf(root);
    if (parsed.repeated) {
        reading.fault = fmt::format("it holds \"{}\" twice", *parsed.repeated);
    } else if (parsed.tooDeep) {
        reading.fault = "it is nested deeper than any save";
    } else if (reading.checked && reading.heldCheck != reading.contentCheck) {
        reading.fault = "its content does not match its check";
    }
    reading.contents = contentsOf(root);
    return reading;
}

std::string writePreferences(const PreferenceValues& values) {
    json root = json::object();
    for (const auto& [key, value] : values) {
        root[key] = std::visit([](const auto& held) { return json(held); }, value);
    }
    root.erase(kPreferenceCheckKey);
    root[kPreferenceCheckKey] = json::object({{kCheckForm, checkOf(root)}});
    return root.dump(2, ' ', false, json::error_handler_t::replace) + '\n';
}

}  // namespace ringlight
