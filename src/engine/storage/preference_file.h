// The preferences on disk: preferences.json, its fallback, and the copies kept of damaged ones.
#pragma once

#include <cstdint>
#include <map>
#include <variant>
#include <vector>

#include "engine/storage/files.h"

namespace ringlight {

using PreferenceValue = std::variant<std::string, std::int64_t, double>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

class PreferenceFile {
public:
    struct Contents {
        PreferenceValues values;
        /// The keys that held neither a text nor a number.
        std::vector<std::string> rejected;
        /// The values are the fallback's, and the file proper is yet to be written.
        bool recovered = false;
    };

    /// Locks the folder. Throws std::runtime_error.
    PreferenceFile(const std::filesystem::path& folder, WriteObserver onStep);

    /// Sets an unreadable file aside and goes on from the fallback. Throws std::runtime_error when it cannot be moved.
    Contents load();
    /// Keeps a copy of the file as it was loaded, once.
    void keepDamagedCopy();
    /// Throws std::system_error. This alone may run on another thread.
    void write(const PreferenceValues& values) const;

private:
    std::optional<Contents> loadFrom(const std::filesystem::path& file);
    std::filesystem::path unusedName(std::string_view label) const;

    std::filesystem::path folder_;
    FolderLock lock_;
    WriteObserver onStep_;
    std::string loadedText_;
};

}  // namespace ringlight
