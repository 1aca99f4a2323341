// The preferences on disk: preferences.json, its fallback, and the copies kept of damaged ones.
#pragma once

#include <memory>

#include "engine/storage/files.h"
#include "engine/storage/preference_text.h"

namespace ringlight {

class PreferenceFile {
public:
    using Contents = PreferenceContents;

    /// Locks the folder. Throws std::runtime_error.
    PreferenceFile(const std::filesystem::path& folder, WriteObserver onStep);
    PreferenceFile(const PreferenceFile&) = delete;
    PreferenceFile& operator=(const PreferenceFile&) = delete;

    /// Goes on from the file, or else from a fallback that passes its check, or else from whichever of the two holds
    /// more progress by `measure`; a damaged file is set aside, or a copy of it kept when it is the one gone on from.
    /// Throws std::runtime_error, with a line fit to show the player, when a file is there but cannot be read, or
    /// cannot be moved: both are then left as they were.
    Contents load(const ProgressMeasure& measure);
    /// Keeps a copy of the file as it was loaded, once.
    void keepDamagedCopy();
    /// Throws std::system_error, or FolderTaken once another copy of the game has taken the folder. This and
    /// `isFolderTaken` alone may run on another thread.
    void write(const PreferenceValues& values);
    bool isFolderTaken() const { return lock_->isTaken(); }

private:
    void setAside(const std::filesystem::path& file, const PreferenceReading& reading) const;
    void keepCopy(std::string_view label);
    std::filesystem::path unusedName(std::string_view label) const;

    std::filesystem::path folder_;
    /// Shared with the guard of the files beside the save, which may outlive this.
    std::shared_ptr<FolderLock> lock_;
    WriteObserver onStep_;
    std::string loadedText_;
};

}  // namespace ringlight
