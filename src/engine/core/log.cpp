#include "engine/core/log.h"

#include <csignal>
#include <cstdio>

namespace ringlight {

void writeLog(std::string_view text) noexcept {
    // stdio reports a failure by what it returns, and there is nothing to do about one.
    std::fwrite(text.data(), 1, text.size(), stderr);
}

void ignoreBrokenPipes() noexcept {
    std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace ringlight
