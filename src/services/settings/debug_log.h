// The log lines of the ads and analytics code. They go to standard error.
#pragma once

#include <fmt/format.h>

#include "services/settings/config.h"

namespace ringlight {

template <class... Arguments>
void logLine(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    std::fputs((fmt::format(format, std::forward<Arguments>(arguments)...) + '\n').c_str(), stderr);
}

/// Written only while the remote debug switch is on.
template <class... Arguments>
void debugLog(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    if (Config::ACTIVE_DEBUG_LOG) logLine(format, std::forward<Arguments>(arguments)...);
}

}  // namespace ringlight
