#include "engine/core/log.h"

#include <cstdio>
#include <string>

namespace ringlight {

void logText(std::string_view line) {
    // One write, so that lines from two threads do not interleave; stdio reports a failure, and does not throw.
    std::string whole(line);
    whole += '\n';
    std::fwrite(whole.data(), 1, whole.size(), stderr);
}

}  // namespace ringlight
