// Whole-file reading and writing that a crash or a full disk cannot leave half done, and a lock on a folder. Only
// regular files are read or written: a pipe, a device or a socket under a file's name is refused, and nothing here
// waits on one.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ringlight {

/// Nothing when the file is absent or cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);
/// Nothing when the file is absent. Throws std::system_error naming the file when it is there but cannot be read,
/// which includes a link whose target is gone and anything that is not a regular file.
std::optional<std::string> readIfPresent(const std::filesystem::path& file);

/// Called after each step of a write: the points at which the program could be cut short.
using WriteObserver = std::function<void()>;

/// Replaces `file` through a synced temporary file of its own and a rename, so that it holds all of the old text or
/// all of the new, with the old file's mode. A link is written through, and stays a link. Throws std::system_error
/// naming the file, also when it, or what it links to, is there and is not a regular file.
void writeFileAtomically(const std::filesystem::path& file, std::string_view text, const WriteObserver& onStep = {});

/// Adds to the end of `file`, which is made if need be. Throws std::system_error naming the file, as above.
void appendToFile(const std::filesystem::path& file, std::string_view text);

/// An open file descriptor, closed with its owner.
class Descriptor {
public:
    /// Throws std::system_error naming the file.
    Descriptor(const std::filesystem::path& file, int flags);
    ~Descriptor();
    Descriptor(Descriptor&& other) noexcept;
    Descriptor& operator=(Descriptor&& other) noexcept;

    int get() const { return fd_; }

private:
    int fd_;
};

/// Another copy of the game holds the folder.
class FolderTaken : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Makes a folder if need be and keeps other processes out of it. The system lets go when the process dies, so a crash
/// leaves no stale lock.
class FolderLock {
public:
    /// Throws FolderTaken when another copy holds it, and std::runtime_error when it cannot be written.
    explicit FolderLock(const std::filesystem::path& folder);

    /// Before each write: a folder removed or replaced since it was locked is made and locked again. Once another copy
    /// has taken it by then, this copy writes there no more: it throws FolderTaken now and at every later call. May run
    /// on another thread than the one that made the lock, and on several at once.
    void keep();
    /// Whether another copy of the game took the folder while this one had it. Any thread may ask.
    bool isTaken() const { return taken_; }

private:
    std::filesystem::path path_;
    std::mutex mutex_;
    Descriptor folder_;
    std::atomic<bool> taken_ = false;
};

}  // namespace ringlight
