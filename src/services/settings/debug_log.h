// The log lines of the ads and analytics code. They go to standard error.
#pragma once

#include "engine/core/log.h"
#include "services/settings/config.h"

namespace ringlight {

/// Written only while the remote debug switch is on.
template <class... Arguments>
void debugLog(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    if (Config::ACTIVE_DEBUG_LOG) logLine(format, std::forward<Arguments>(arguments)...);
}

}  // namespace ringlight
