#include "engine/storage/preference_file.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/storage/side_files.h"

namespace ringlight {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFile = "preferences.json";
constexpr std::string_view kFallback = "preferences.last-good.json";
// What the names of the files kept aside say of them: JSON that holds damage, or a text that is no JSON at all.
constexpr std::string_view kDamaged = "damaged";
constexpr std::string_view kUnreadable = "unreadable";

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

/// One of the two files, as read.
struct Copy {
    fs::path path;
    /// Empty when the file is not there.
    std::optional<std::string> text;
    PreferenceReading reading;
    CopyReading measured;

    bool isDamaged() const { return text && reading.fault; }
    bool isSound() const { return text && !reading.fault; }
};

Copy examine(const fs::path& path) {
    Copy copy{.path = path, .text = readOrRefuse(path)};
    if (copy.text) copy.reading = readPreferences(*copy.text);
    return copy;
}

/// Measures a copy that could be read, and finds it damaged where it has no check beside one that has, or where its
/// owner finds damage that its check could not.
void judge(Copy& copy, bool checkedFolder, const ProgressMeasure& measure) {
    if (!copy.reading.readable()) return;
    if (checkedFolder && !copy.reading.checked && !copy.reading.fault) copy.reading.fault = "it has lost its check";
    copy.measured = measure(copy.reading.contents.values);
    if (copy.measured.damaged && !copy.reading.fault) copy.reading.fault = "some of its progress cannot be read";
}

/// Whether the last good copy was written together with the damaged file, and so holds what the file held before its
/// damage. One that could not be written while the file was, which costs no progress, is left behind the file, and is
/// then no better a copy than the damaged one. A file that carries no check that can be read says nothing of it.
bool isWrittenWith(const Copy& fallback, const Copy& file) {
    const std::optional<std::string>& held = file.reading.heldCheck;
    const std::optional<std::string>& theirs = fallback.reading.heldCheck;
    return !held || theirs == held || theirs == file.reading.contentCheck;
}

/// Of two damaged copies, or a damaged file and a last good copy left behind it, the one whose values hold more; the
/// file proper, which is the newer, when they hold as much. Nothing when neither could be read at all.
Copy* mostProgress(Copy& file, Copy& fallback) {
    if (!fallback.reading.readable()) return file.reading.readable() ? &file : nullptr;
    if (!file.reading.readable()) return &fallback;
    return fallback.measured.progress > file.measured.progress ? &fallback : &file;
}

}  // namespace

PreferenceFile::PreferenceFile(const fs::path& folder, WriteObserver onStep)
    : folder_(folder), lock_(std::make_shared<FolderLock>(folder)), onStep_(std::move(onStep)) {
    // The files beside the save are in the same folder, and held by the same lock while it lasts.
    SideFiles::guard(folder_, [held = std::weak_ptr(lock_)] {
        if (const auto lock = held.lock()) lock->keep();
    });
}

PreferenceFile::Contents PreferenceFile::load(const ProgressMeasure& measure) {
    Copy file = examine(folder_ / kFile);
    if (file.text && file.reading.checked && !file.reading.fault) {
        loadedText_ = *file.text;
        return std::move(file.reading.contents);
    }

    // Read before anything is moved, so that a refusal leaves both files as they were.
    Copy fallback = examine(folder_ / kFallback);
    // A file without a check is one from before the check only while no copy says otherwise.
    const bool checkedFolder = file.reading.checked || fallback.reading.checked;
    for (Copy* copy : {&file, &fallback}) judge(*copy, checkedFolder, measure);

    const bool lastGood = fallback.isSound() && isWrittenWith(fallback, file);
    Copy* chosen = file.isSound() ? &file : lastGood ? &fallback : mostProgress(file, fallback);
    const bool damaged = file.isDamaged() || fallback.isDamaged();
    for (const Copy* copy : {&file, &fallback}) {
        if (copy != chosen && copy->isDamaged()) setAside(copy->path, copy->reading);
    }
    if (!chosen) {
        if (damaged)
            report(fmt::format("Nothing of the save could be read: a new game begins beside the damaged files in {}.",
                               folder_.string()));
        return Contents{.damaged = damaged, .afresh = damaged};
    }

    loadedText_ = *chosen->text;
    Contents contents = std::move(chosen->reading.contents);
    contents.damaged = damaged;
    contents.recovered = chosen != &file || chosen->isDamaged();
    contents.afresh = damaged && chosen->measured.progress.empty();
    if (chosen->isDamaged()) {
        report(fmt::format("{} is damaged ({}): the game goes on from what could be read of it.", chosen->path.string(),
                           *chosen->reading.fault));
        keepCopy(chosen->reading.parsed ? kDamaged : kUnreadable);
    } else if (chosen == &fallback) {
        report(fmt::format("Going on from the last good save, {}.", fallback.path.string()));
    }
    return contents;
}

void PreferenceFile::setAside(const fs::path& file, const PreferenceReading& reading) const {
    const fs::path aside = unusedName(reading.parsed ? kDamaged : kUnreadable);
    fs::rename(file, aside);
    report(fmt::format("{} is damaged ({}) and has been set aside as {}.", file.string(), reading.fault.value_or(""),
                       aside.filename().string()));
}

void PreferenceFile::keepDamagedCopy() {
    keepCopy(kDamaged);
}

void PreferenceFile::keepCopy(std::string_view label) {
    if (loadedText_.empty()) return;
    try {
        const fs::path copy = unusedName(label);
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
    lock_->keep();
    writeFileAtomically(folder_ / kFile, text, onStep_);
    // The fallback is a second file and not a link, so that damage to one spares the other. The progress is saved
    // once the first is written, so a fallback that cannot be written is told as what it is.
    const fs::path fallback = folder_ / kFallback;
    SideFiles::write(fallback, [&] { writeFileAtomically(fallback, text, onStep_); });
}

fs::path PreferenceFile::unusedName(std::string_view label) const {
    for (int number = 1;; ++number) {
        fs::path name = folder_ / fmt::format("preferences.{}-{}.json", label, number);
        // Whatever holds a name already, even a link to nothing, is passed over: the copy is never written through it.
        if (!fs::exists(fs::symlink_status(name))) return name;
    }
}

}  // namespace ringlight
