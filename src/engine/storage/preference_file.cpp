#include "engine/storage/preference_file.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/storage/side_files.h"

namespace ringlight {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFile = "preferences.json";
constexpr std::string_view kFallback = "preferences.last-good.json";

void report(const std::string& line) {
    logText(line);
}

/// A file that is there but cannot be read may be whole, so nothing here touches it: the player is told, and the game
/// goes no further.
std::optional<std::string> readOrRefuse(const fs::path& file) {
    try {
        return readIfPresent(file);
    } catch (const std::system_error& error) {
        throw std::runtime_error(fmt::format("{}. Your progress has been left as it is.", error.what()));
    }
}

}  // namespace

PreferenceFile::PreferenceFile(const fs::path& folder, WriteObserver onStep)
    : folder_(folder), lock_(folder), onStep_(std::move(onStep)) {}

PreferenceFile::Contents PreferenceFile::load() {
    const fs::path file = folder_ / kFile;
    const std::optional<std::string> text = readOrRefuse(file);
    std::optional<PreferenceFault> fault;
    if (text) {
        auto reading = readPreferences(*text);
        if (auto* contents = std::get_if<Contents>(&reading)) {
            loadedText_ = *text;
            return std::move(*contents);
        }
        fault = std::get<PreferenceFault>(std::move(reading));
    }

    // Read before anything is moved, so that a refusal leaves both files as they were.
    const fs::path fallbackFile = folder_ / kFallback;
    const std::optional<std::string> fallbackText = readOrRefuse(fallbackFile);
    if (fault) setAside(file, *fault);
    if (!fallbackText) return Contents{.damaged = fault.has_value()};
    auto fallback = readPreferences(*fallbackText);
    if (const auto* fallbackFault = std::get_if<PreferenceFault>(&fallback)) {
        setAside(fallbackFile, *fallbackFault);
        return Contents{.damaged = true};
    }
    report(fmt::format("Going on from the last good save, {}.", fallbackFile.string()));
    loadedText_ = *fallbackText;
    auto& contents = std::get<Contents>(fallback);
    contents.recovered = true;
    contents.damaged = fault.has_value();
    return std::move(contents);
}

void PreferenceFile::setAside(const fs::path& file, const PreferenceFault& fault) const {
    const fs::path aside = unusedName(fault.parsed ? "damaged" : "unreadable");
    fs::rename(file, aside);
    report(fmt::format("{} is damaged ({}) and has been set aside as {}.", file.string(), fault.reason,
                       aside.filename().string()));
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

void PreferenceFile::write(const PreferenceValues& values) {
    const std::string text = writePreferences(values);
    // The folder may have been removed while the game runs: each write makes it again, and locks it again, if need be.
    lock_.keep();
    writeFileAtomically(folder_ / kFile, text, onStep_);
    // The fallback is a second file and not a link, so that damage to one spares the other. The progress is saved
    // once the first is written, so a fallback that cannot be written is told as what it is.
    const fs::path fallback = folder_ / kFallback;
    SideFiles::write(fallback, [&] { writeFileAtomically(fallback, text, onStep_); });
}

fs::path PreferenceFile::unusedName(std::string_view label) const {
    for (int number = 1;; ++number) {
        fs::path name = folder_ / fmt::format("preferences.{}-{}.json", label, number);
        if (!fs::exists(name)) return name;
    }
}

}  // namespace ringlight
