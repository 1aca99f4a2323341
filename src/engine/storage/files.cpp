#include "engine/storage/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <regex>
#include <system_error>
#include <utility>

namespace ringlight {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kFileMode = 0644;
constexpr mode_t kPermissionBits = 07777;
constexpr std::size_t kReadChunk = 64 * 1024;
constexpr std::string_view kTemporaryEnd = ".tmp";

/// Why something that is not a regular file is refused: the kind of thing it is.
class FileKindCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "file kind"; }
    std::string message(int type) const override {
        switch (static_cast<mode_t>(type)) {
            case S_IFIFO: return "it is a named pipe, not a regular file";
            case S_IFCHR:
            case S_IFBLK: return "it is a device, not a regular file";
            case S_IFSOCK: return "it is a socket, not a regular file";
            default: return "it is not a regular file";
        }
    }
};

std::error_code notRegular(mode_t mode) {
    static const FileKindCategory category;
    if (S_ISDIR(mode)) return std::make_error_code(std::errc::is_a_directory);
    return {static_cast<int>(mode & S_IFMT), category};
}

[[noreturn]] void fail(std::error_code error, const std::string& what) {
    throw std::system_error(error, what);
}

[[noreturn]] void failOn(const fs::path& file, int error = errno, std::string_view doing = "cannot write to") {
    fail({error, std::generic_category()}, fmt::format("{} {}", doing, file.string()));
}

/// What a write of `file` goes to: a link's target, so that the link stays as the player made it.
struct Target {
    fs::path path;
    /// The mode that it has, when it is there.
    std::optional<mode_t> mode;
};

/// Throws, naming `file`, unless what it is or links to is a regular file or is not there at all. Nothing is opened,
/// so that a pipe or a device cannot hold the game up or be touched.
Target regularTarget(const fs::path& file, std::string_view doing) {
    struct stat status {};
    if (::lstat(file.c_str(), &status) != 0) return {file, std::nullopt};
    Target target{file, status.st_mode};
    std::string named = fmt::format("{} {}", doing, file.string());
    if (S_ISLNK(status.st_mode)) {
        std::error_code error;
        target.path = fs::canonical(file, error);
        if (error) {
            std::error_code ignored;
            fail(error, fmt::format("{} links to {}", file.string(), fs::read_symlink(file, ignored).string()));
        }
        if (::stat(target.path.c_str(), &status) != 0) failOn(file, errno, doing);
        target.mode = status.st_mode;
        named += fmt::format(", which links to {}", target.path.string());
    }
    if (!S_ISREG(status.st_mode)) fail(notRegular(status.st_mode), named);
    return target;
}

/// A name that no other write, in this process or another, uses at the same time.
fs::path temporaryFor(const fs::path& target) {
    static std::atomic<unsigned> count = 0;
    return fmt::format("{}.{}-{}{}", target.string(), ::getpid(), ++count, kTemporaryEnd);
}

bool isTemporary(const fs::path& file) {
    static const std::regex pattern(R"(.+\.[0-9]+-[0-9]+\.tmp)");
    return std::regex_match(file.filename().string(), pattern);
}

/// What a write cut short by a crash left behind. Only the copy that holds the lock may do this.
void removeLeftTemporaries(const fs::path& folder) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error) && !entry.is_symlink(error) && isTemporary(entry.path())) {
            fs::remove(entry.path(), error);
        }
    }
}

std::string readAll(const Descriptor& in, const fs::path& file) {
    struct stat status {};
    if (::fstat(in.get(), &status) != 0) failOn(file, errno, "cannot read");
    // It may have been swapped since it was looked at. Anything else might never end, as a device does.
    if (!S_ISREG(status.st_mode)) fail(notRegular(status.st_mode), fmt::format("cannot read {}", file.string()));
    std::string text;
    std::array<char, kReadChunk> chunk{};
    while (true) {
        const ssize_t got = ::read(in.get(), chunk.data(), chunk.size());
        if (got == 0) return text;
        if (got < 0 && errno != EINTR) failOn(file, errno, "cannot read");
        if (got > 0) text.append(chunk.data(), static_cast<std::size_t>(got));
    }
}

void writeAll(const Descriptor& out, std::string_view text, const fs::path& file) {
    while (!text.empty()) {
        const ssize_t written = ::write(out.get(), text.data(), text.size());
        if (written < 0 && errno != EINTR) failOn(file);
        if (written > 0) text.remove_prefix(static_cast<std::size_t>(written));
    }
}

void writeSynced(const fs::path& file, std::optional<mode_t> mode, std::string_view text, const WriteObserver& step) {
    // A new name, made here and now: nothing that was already there, such as a pipe, is opened.
    const Descriptor out(file, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    if (mode && ::fchmod(out.get(), *mode & kPermissionBits) != 0) failOn(file);
    step();
    writeAll(out, text, file);
    step();
    if (::fsync(out.get()) != 0) failOn(file);
    step();
}

/// The rename itself survives a power cut only once the folder is synced.
void syncFolderOf(const fs::path& target, const fs::path& file) {
    const Descriptor folder(fs::absolute(target).parent_path(), O_RDONLY | O_DIRECTORY);
    // A file system that cannot sync a folder says so, and there the rename is as lasting as it gets.
    if (::fsync(folder.get()) != 0 && errno != EINVAL && errno != ENOTSUP) failOn(file);
}

fs::path madeWritable(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) failOn(folder, error.value());
    if (::access(folder.c_str(), W_OK | X_OK) != 0) failOn(folder);
    return folder;
}

Descriptor lockedFolder(const fs::path& folder) {
    Descriptor locked(madeWritable(folder), O_RDONLY | O_DIRECTORY);
    // A file system that has no locks fails in some other way, and is no reason not to play.
    if (::flock(locked.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw FolderTaken(fmt::format("another copy of the game is already using {}", folder.string()));
    }
    removeLeftTemporaries(folder);
    return locked;
}

bool isSameFolder(const fs::path& folder, const Descriptor& held) {
    struct stat now {};
    struct stat then {};
    return ::stat(folder.c_str(), &now) == 0 && ::fstat(held.get(), &then) == 0 && now.st_dev == then.st_dev &&
           now.st_ino == then.st_ino;
}

}  // namespace

std::optional<std::string> readFile(const fs::path& file) {
    try {
        return readIfPresent(file);
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

std::optional<std::string> readIfPresent(const fs::path& file) {
    regularTarget(file, "cannot read");
    std::optional<Descriptor> in;
    try {
        in.emplace(file, O_RDONLY | O_NONBLOCK);
    } catch (const std::system_error& error) {
        if (error.code() != std::errc::no_such_file_or_directory) failOn(file, error.code().value(), "cannot read");
        return std::nullopt;
    }
    return readAll(*in, file);
}

void writeFileAtomically(const fs::path& file, std::string_view text, const WriteObserver& onStep) {
    const WriteObserver step = onStep ? onStep : [] {};
    const Target target = regularTarget(file, "cannot write to");
    const fs::path temporary = temporaryFor(target.path);
    try {
        writeSynced(temporary, target.mode, text, step);
        if (::rename(temporary.c_str(), target.path.c_str()) != 0) failOn(file);
    } catch (const std::system_error& error) {
        ::unlink(temporary.c_str());
        failOn(file, error.code().value());
    }
    step();
    syncFolderOf(target.path, file);
}

void appendToFile(const fs::path& file, std::string_view text) {
    regularTarget(file, "cannot write to");
    // Not blocking, should a pipe have taken the file's place since.
    const Descriptor out(file, O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK);
    struct stat status {};
    if (::fstat(out.get(), &status) != 0) failOn(file);
    if (!S_ISREG(status.st_mode)) fail(notRegular(status.st_mode), fmt::format("cannot write to {}", file.string()));
    writeAll(out, text, file);
}

Descriptor::Descriptor(const fs::path& file, int flags) : fd_(::open(file.c_str(), flags | O_CLOEXEC, kFileMode)) {
    if (fd_ < 0) failOn(file, errno, "cannot open");
}

Descriptor::~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
}

Descriptor::Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FolderLock::FolderLock(const fs::path& folder) : path_(folder), folder_(lockedFolder(folder)) {}

void FolderLock::keep() {
    const auto takenError = [this] {
        return FolderTaken(
            fmt::format("another copy of the game took {} while this one was using it, so this one "
                        "writes there no more",
                        path_.string()));
    };
    const std::lock_guard lock(mutex_);
    if (taken_) throw takenError();
    if (isSameFolder(path_, folder_)) return;
    // Removed, or put back by someone else, while the game runs: a lock on the old one keeps nobody out of this one.
    try {
        folder_ = lockedFolder(path_);
    } catch (const FolderTaken&) {
        taken_ = true;
        throw takenError();
    }
}

}  // namespace ringlight
