// What it costs to play and draw the game as it stands.
#pragma once

#include "playtest/driver.h"

namespace ringlight::playtest {

/// Medians, but for `p99Ms`.
struct Measurement {
    /// Until the pixels are there.
    double frameMs = 0;
    double p99Ms = 0;
    /// Update and batching alone.
    double cpuMs = 0;
    double drawCalls = 0;
    double rssMb = 0;
};

Measurement measure(Driver& game, float seconds);
std::string describe(const Measurement& measurement);

}  // namespace ringlight::playtest
