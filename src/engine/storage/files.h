// Whole-file reading and writing that a crash or a full disk cannot leave half done, and a lock on a folder.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ringlight {

/// Nothing when the file is absent or cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);
/// Nothing when the file is absent. Throws std::system_error naming the file when it is there but cannot be read,
/// which includes a link whose target is gone.
std::optional<std::string> readIfPresent(const std::filesystem::path& file);

/// Called after each step of a write: the points at which the program could be cut short.
using WriteObserver = std::function<void()>;

/// Replaces `file` through a synced temporary file and a rename, so that it holds all of the old text or all of the
/// new. A link is written through, and stays a link. Throws std::system_error naming the file.
void writeFileAtomically(const std::filesystem::path& file, std::string_view text, const WriteObserver& onStep = {});

/// An open file descriptor, closed with its owner.
class Descriptor {
public:
    /// Throws std::system_error naming the file.
    Descriptor(const std::filesystem::path& file, int flags);
    ~Descriptor();
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }

private:
    int fd_;
};

/// Makes a folder if need be and keeps other processes out of it. The system lets go when the process dies, so a crash
/// leaves no stale lock.
class FolderLock {
public:
    /// Throws std::runtime_error when the folder cannot be written or is taken.
    explicit FolderLock(const std::filesystem::path& folder);

private:
    Descriptor folder_;
};

}  // namespace ringlight
