// The one way to write a line to standard error.
#pragma once

#include <fmt/format.h>

#include <string_view>

namespace ringlight {

/// Writes the text in one write, so that lines from two threads do not interleave. A text that cannot be written, as
/// on a full disk or after the terminal has closed, is lost: no log line may stop the game.
void writeLog(std::string_view text) noexcept;

/// A write to a pipe or socket that nobody reads any more then fails like any other write, where by default it would
/// end the process: `ringlight 2>&1 | head -n 1` must still let the game play on, save and quit.
void ignoreBrokenPipes() noexcept;

/// Writes the line and a line break.
template <class... Arguments>
void logLine(fmt::format_string<Arguments...> format, Arguments&&... arguments) noexcept {
    try {
        fmt::memory_buffer line;
        fmt::format_to(std::back_inserter(line), format, std::forward<Arguments>(arguments)...);
        line.push_back('\n');
        writeLog({line.data(), line.size()});
    } catch (...) {
        // The format is checked as the code compiles, so only memory, or a value's own formatter, can have failed.
        writeLog("A line of the log was lost.\n");
    }
}

inline void logText(std::string_view line) noexcept {
    logLine("{}", line);
}

}  // namespace ringlight
