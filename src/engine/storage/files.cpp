#include "engine/storage/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <system_error>

namespace ringlight {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kFileMode = 0644;
constexpr std::size_t kReadChunk = 64 * 1024;

[[noreturn]] void failOn(const fs::path& file, int error = errno, std::string_view doing = "cannot write to") {
    throw std::system_error(error, std::generic_category(), fmt::format("{} {}", doing, file.string()));
}

[[noreturn]] void failToRead(const fs::path& file, int error = errno) {
    failOn(file, error, "cannot read");
}

/// Where a write of `file` goes: a link's target, so that the link stays as the player made it.
fs::path writtenPath(const fs::path& file) {
    std::error_code error;
    if (!fs::is_symlink(file, error)) return file;
    fs::path target = fs::canonical(file, error);
    if (error) failOn(file, error.value());
    return target;
}

std::string readAll(const Descriptor& in, const fs::path& file) {
    struct stat status {};
    if (::fstat(in.get(), &status) != 0) failToRead(file);
    // Anything else might never end, as a device does, or block, as a pipe does.
    if (!S_ISREG(status.st_mode)) failToRead(file, S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
    std::string text;
    std::array<char, kReadChunk> chunk{};
    while (true) {
        const ssize_t got = ::read(in.get(), chunk.data(), chunk.size());
        if (got == 0) return text;
        if (got < 0 && errno != EINTR) failToRead(file);
        if (got > 0) text.append(chunk.data(), static_cast<std::size_t>(got));
    }
}

void writeSynced(const fs::path& file, std::string_view text, const WriteObserver& step) {
    const Descriptor out(file, O_WRONLY | O_CREAT | O_TRUNC);
    step();
    while (!text.empty()) {
        const ssize_t written = ::write(out.get(), text.data(), text.size());
        if (written < 0 && errno != EINTR) failOn(file);
        if (written > 0) text.remove_prefix(static_cast<std::size_t>(written));
    }
    step();
    if (::fsync(out.get()) != 0) failOn(file);
    step();
}

fs::path madeWritable(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) failOn(folder, error.value());
    if (::access(folder.c_str(), W_OK | X_OK) != 0) failOn(folder);
    return folder;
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
    std::optional<Descriptor> in;
    try {
        in.emplace(file, O_RDONLY | O_NONBLOCK);
    } catch (const std::system_error& error) {
        if (error.code() != std::errc::no_such_file_or_directory) failToRead(file, error.code().value());
        std::error_code ignored;
        if (fs::is_symlink(file, ignored)) {
            failOn(fs::read_symlink(file, ignored), error.code().value(), fmt::format("{} links to", file.string()));
        }
        return std::nullopt;
    }
    return readAll(*in, file);
}

void writeFileAtomically(const fs::path& file, std::string_view text, const WriteObserver& onStep) {
    const WriteObserver step = onStep ? onStep : [] {};
    const fs::path target = writtenPath(file);
    const fs::path temporary = target.string() + ".tmp";
    try {
        writeSynced(temporary, text, step);
        if (::rename(temporary.c_str(), target.c_str()) != 0) failOn(file);
    } catch (const std::system_error& error) {
        ::unlink(temporary.c_str());
        failOn(file, error.code().value());
    }
    step();
    // The rename itself survives a power cut only once the folder is synced. Not every file system can do that.
    ::fsync(Descriptor(fs::absolute(target).parent_path(), O_RDONLY | O_DIRECTORY).get());
}

Descriptor::Descriptor(const fs::path& file, int flags) : fd_(::open(file.c_str(), flags | O_CLOEXEC, kFileMode)) {
    if (fd_ < 0) failOn(file, errno, "cannot open");
}

Descriptor::~Descriptor() {
    ::close(fd_);
}

FolderLock::FolderLock(const fs::path& folder) : folder_(madeWritable(folder), O_RDONLY | O_DIRECTORY) {
    // A file system that has no locks fails in some other way, and is no reason not to play.
    if (::flock(folder_.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error(fmt::format("another copy of the game is already using {}", folder.string()));
    }
}

}  // namespace ringlight
