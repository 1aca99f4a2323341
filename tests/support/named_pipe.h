// A named pipe for a test of what the game does with one in a file's place.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace ringlight {

/// The test holds its reading end from the start, so that nothing that opens it to write can hang the test: what a
/// fault writes into it shows in `received` instead.
class NamedPipe {
public:
    explicit NamedPipe(std::filesystem::path path) : path_(std::move(path)) {
        if (::mkfifo(path_.c_str(), 0644) != 0) throw std::runtime_error("cannot make the pipe " + path_.string());
        reader_ = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    }
    ~NamedPipe() { ::close(reader_); }
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    const std::filesystem::path& path() const { return path_; }

    /// What was written into it since the last call.
    std::string received() const {
        std::string text;
        std::array<char, 4096> chunk{};
        for (ssize_t got; (got = ::read(reader_, chunk.data(), chunk.size())) > 0;) text.append(chunk.data(), got);
        return text;
    }
    /// Whether the pipe is still in its place: nothing has replaced it.
    bool isThere() const {
        struct stat status {};
        return ::lstat(path_.c_str(), &status) == 0 && S_ISFIFO(status.st_mode);
    }

private:
    std::filesystem::path path_;
    int reader_;
};

}  // namespace ringlight
