// The key/value store behind the save and the settings.
#pragma once

#include <chrono>
#include <memory>
#include <set>

#include "engine/storage/preference_file.h"

namespace ringlight {

class BackgroundWriter;

/// Lives in memory alone until it is opened. Game code only gets and sets: each change reaches the disk within a
/// second, and always together with the rest of its frame's changes. For the main thread only.
class Preferences {
public:
    static Preferences& instance();

    Preferences();
    ~Preferences();

    /// Takes the folder and loads what it holds: where both copies are damaged, the one that holds more by `measure`,
    /// which by default counts the values read. Throws std::runtime_error, with a line fit to show the player, when the
    /// folder cannot be written or another copy of the game has it.
    void open(const std::filesystem::path& folder, WriteObserver onWriteStep = {}, const ProgressMeasure& measure = {});
    /// Writes the last finished frame, lets go of the folder and forgets every value.
    void close();
    /// Empty until opened.
    const std::filesystem::path& folder() const { return folder_; }

    bool has(std::string_view key) const { return values_.contains(key); }
    /// A value of the wrong kind is reported and reads as the fallback.
    std::string getString(std::string_view key, std::string_view fallback = {});
    int getInt(std::string_view key, int fallback = 0);
    float getFloat(std::string_view key, float fallback = 0);

    /// Each setter stores what reads back the same: a text that is not UTF-8 is stored with its faulty bytes replaced,
    /// as they would be on the disk, and a float that is not finite, or a value under the check's name, is refused.
    void setString(std::string_view key, std::string value);
    void setInt(std::string_view key, int value) { set(key, std::int64_t{value}); }
    void setFloat(std::string_view key, float value);
    void remove(std::string_view key);

    /// For a reader that cannot use what is stored under `key`: says so, once, and keeps a copy of the damaged file.
    void reportDamage(std::string_view key);
    /// Whether anything read since the folder was opened was damaged: a file set aside, or a value replaced.
    bool damageFound() const { return damageFound_; }
    /// Whether damage left nothing that held progress, so that play started anew beside the damaged files.
    bool startedAfresh() const { return startedAfresh_; }

    /// Hands this frame's changes to the writer.
    void endFrame();
    /// Ends the frame and waits for the disk: between frames, on focus loss and exit. False when the write failed.
    bool flush();
    /// Whether the newest changes have so far failed to reach the disk: they are being tried again. Cheap enough for
    /// every frame.
    bool isFailing() const;
    /// Whether another copy of the game took the folder during play, so that this one no longer writes there.
    bool isFolderTaken() const { return file_ && file_->isFolderTaken(); }
    /// When changes last reached the disk since the folder was opened, if they have.
    std::optional<std::chrono::system_clock::time_point> lastWritten() const;

private:
    void set(std::string_view key, PreferenceValue value);

    PreferenceValues values_;
    bool changed_ = false;
    std::set<std::string, std::less<>> reported_;
    bool damageFound_ = false;
    bool startedAfresh_ = false;
    std::filesystem::path folder_;
    std::unique_ptr<PreferenceFile> file_;
    std::unique_ptr<BackgroundWriter> writer_;  // After file_, which it writes to until it is gone.
};

}  // namespace ringlight
