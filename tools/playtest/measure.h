// What it costs to play and draw the game as it stands.
#pragma once

#include "playtest/driver.h"

namespace ringlight::playtest {

/// Medians, but for `p99Ms` and `slowestMs`.
struct Measurement {
    /// Until the pixels are there.
    double frameMs = 0;
    double p99Ms = 0;
    /// Update and batching alone, in the processor time that they took, which other work on the machine does not
    /// stretch.
    double cpuMs = 0;
    double drawCalls = 0;
    double rssMb = 0;
    /// The slowest frame while no transition covers the screen, which a transition may hide.
    double slowestMs = 0;
};

/// Plays exactly one frame, perhaps with the pointer's help; it is told the frame's number within the measure.
using FramePlay = std::function<void(Driver&, long frame)>;

/// Plays and draws that long, each frame by `play` if given.
Measurement measure(Driver& game, float seconds, const FramePlay& play = {});
std::string describe(const Measurement& measurement);

/// Taps there ten times a second, as a keen player does: a press, and a frame later its release.
FramePlay tappingAt(Vec2 point);

double residentMegabytes();
/// The most that this process has held at once.
double peakResidentMegabytes();

}  // namespace ringlight::playtest
