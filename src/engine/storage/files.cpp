#include "engine/storage/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <system_error>

namespace ringlight {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kFileMode = 0644;

[[noreturn]] void failOn(const fs::path& file, int error = errno) {
    throw std::system_error(error, std::generic_category(), "cannot write to " + file.string());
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
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

void writeFileAtomically(const fs::path& file, std::string_view text, const WriteObserver& onStep) {
    const WriteObserver step = onStep ? onStep : [] {};
    const fs::path temporary = file.string() + ".tmp";
    try {
        writeSynced(temporary, text, step);
        if (::rename(temporary.c_str(), file.c_str()) != 0) failOn(file);
    } catch (const std::system_error& error) {
        ::unlink(temporary.c_str());
        failOn(file, error.code().value());
    }
    step();
    // The rename itself survives a power cut only once the folder is synced. Not every file system can do that.
    ::fsync(Descriptor(fs::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY).get());
}

Descriptor::Descriptor(const fs::path& file, int flags) : fd_(::open(file.c_str(), flags | O_CLOEXEC, kFileMode)) {
    if (fd_ < 0) failOn(file);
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
