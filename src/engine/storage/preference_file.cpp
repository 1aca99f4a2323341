#include "engine/storage/preference_file.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace ringlight {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::string_view kFile = "preferences.json";
constexpr std::string_view kFallback = "preferences.last-good.json";

void report(const std::string& line) {
    logText(line);
}

/// Whether a whole number is among those kept, which end where a signed 64-bit one does.
bool isKeptWhole(const json& value) {
    return value.is_number_integer() &&
           (!value.is_number_unsigned() || std::in_range<std::int64_t>(value.get<std::uint64_t>()));
}

std::optional<PreferenceFile::Contents> parse(const std::string& text) {
    const json root = json::parse(text, nullptr, false);
    if (!root.is_object()) return std::nullopt;
    PreferenceFile::Contents contents;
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

PreferenceFile::PreferenceFile(const fs::path& folder, WriteObserver onStep)
    : folder_(folder), lock_(folder), onStep_(std::move(onStep)) {}

PreferenceFile::Contents PreferenceFile::load() {
    if (auto contents = loadFrom(folder_ / kFile)) return std::move(*contents);
    auto fallback = loadFrom(folder_ / kFallback);
    if (!fallback) return {};
    report(fmt::format("Going on from the last good save, {}.", (folder_ / kFallback).string()));
    fallback->recovered = true;
    return std::move(*fallback);
}

std::optional<PreferenceFile::Contents> PreferenceFile::loadFrom(const fs::path& file) {
    if (!fs::exists(file)) return std::nullopt;
    const std::string text = readFile(file).value_or("");
    auto contents = parse(text);
    if (contents) {
        loadedText_ = text;
    } else {
        const fs::path aside = unusedName("unreadable");
        fs::rename(file, aside);
        report(fmt::format("{} is unreadable and has been set aside as {}.", file.string(), aside.filename().string()));
    }
    return contents;
}

void PreferenceFile::keepDamagedCopy() {
    if (loadedText_.empty()) return;
    try {
        const fs::path copy = unusedName("damaged");
        writeFileAtomically(copy, loadedText_);
        loadedText_.clear();
        report(fmt::format("A copy of the damaged save is kept as {}.", copy.string()));
    } catch (const std::system_error& error) {
        report(fmt::format("No copy of the damaged save could be kept: {}", error.what()));
    }
}

void PreferenceFile::write(const PreferenceValues& values) const {
    json root = json::object();
    for (const auto& [key, value] : values) {
        root[key] = std::visit([](const auto& held) { return json(held); }, value);
    }
    const std::string text = root.dump(2, ' ', false, json::error_handler_t::replace) + '\n';
    // The folder may have been removed while the game runs: each write makes it again if need be.
    fs::create_directories(folder_);
    // The fallback is a second file and not a link, so that damage to one spares the other.
    writeFileAtomically(folder_ / kFile, text, onStep_);
    writeFileAtomically(folder_ / kFallback, text, onStep_);
}

fs::path PreferenceFile::unusedName(std::string_view label) const {
    for (int number = 1;; ++number) {
        fs::path name = folder_ / fmt::format("preferences.{}-{}.json", label, number);
        if (!fs::exists(name)) return name;
    }
}

}  // namespace ringlight
