#include "engine/storage/preference_text.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <set>

namespace ringlight {
namespace {

using nlohmann::json;

/// The depth at which the parser meets the keys of the outermost object.
constexpr int kTopLevel = 1;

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

}  // namespace

std::variant<PreferenceContents, PreferenceFault> readPreferences(const std::string& text) {
    // The parser would keep the last of two equal keys, and so hide that the file is not as it was written.
    std::set<std::string, std::less<>> keys;
    std::optional<std::string> repeated;
    const json::parser_callback_t noteKeys = [&](int depth, json::parse_event_t event, json& parsed) {
        if (event == json::parse_event_t::key && depth == kTopLevel && !keys.insert(parsed.get<std::string>()).second) {
            repeated = parsed.get<std::string>();
        }
        return true;
    };
    json root = json::parse(text, noteKeys, false);
    if (!root.is_object()) return PreferenceFault{false, "it is not a JSON object"};
    if (repeated) return PreferenceFault{true, fmt::format("it holds \"{}\" twice", *repeated)};

    if (const auto check = root.find(kPreferenceCheckKey); check != root.end()) {
        const json held = std::move(*check);
        root.erase(check);
        if (!held.is_string() || held.get<std::string>() != checkOf(root)) {
            return PreferenceFault{true, "its content does not match its check"};
        }
    }
    return contentsOf(root);
}

std::string writePreferences(const PreferenceValues& values) {
    json root = json::object();
    for (const auto& [key, value] : values) {
        root[key] = std::visit([](const auto& held) { return json(held); }, value);
    }
    root.erase(kPreferenceCheckKey);
    root[kPreferenceCheckKey] = checkOf(root);
    return root.dump(2, ' ', false, json::error_handler_t::replace) + '\n';
}

}  // namespace ringlight
