// The one way to write a line to standard error.
#pragma once

#include <fmt/format.h>

#include <string_view>

namespace ringlight {

/// Writes the line and a line break. A line that cannot be written, as on a full disk or after the terminal has
/// closed, is lost: no log line may stop the game.
void logText(std::string_view line);

template <class... Arguments>
void logLine(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    fmt::memory_buffer line;
    fmt::format_to(std::back_inserter(line), format, std::forward<Arguments>(arguments)...);
    logText({line.data(), line.size()});
}

}  // namespace ringlight
