// Frame time and the wall clock. Both are handed to the engine, so that a run can be replayed exactly.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace ringlight {

namespace Time {

inline constexpr float kFixedStep = 0.02f;
/// A longer frame counts as this long, so that a stall does not throw the game forward.
inline constexpr float kLongestFrame = 0.1f;

/// The frame's length in game time: scaled, and 0 while the game is suspended.
float delta();
float unscaledDelta();
/// Seconds of game time since start-up.
double now();
double unscaledNow();
std::uint64_t frame();

float scale();
void setScale(float scale);
int targetFrameRate();
void setTargetFrameRate(int framesPerSecond);

/// How far the frame lies between the last fixed step and the next, 0 to 1.
float fixedFraction();

/// Begins a frame and returns how many fixed steps fall into it. The stage calls it.
int advance(float seconds, bool suspended);
/// Back to the clocks of start-up, for a new run in the same process: the wall clock follows the device again.
void restart();

}  // namespace Time

/// The processor time that the calling thread has spent: what a piece of work costs, which a busy machine does not
/// stretch as it does the steady clock.
struct ThreadClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<ThreadClock>;
    static constexpr bool is_steady = true;

    static time_point now() noexcept;
};

/// The device's local date and time.
namespace WallClock {

using TimePoint = std::chrono::local_time<std::chrono::milliseconds>;

TimePoint now();
/// Stops following the device: from here on the clock moves only through `advance`.
void set(TimePoint time);
/// Moves a clock that has been `set`. The stage does so by each frame's length.
void advance(double seconds);

using UtcPoint = std::chrono::sys_time<std::chrono::milliseconds>;

/// For spans of time that a change of time zone must not stretch.
UtcPoint utcNow();
/// By the device's time zone, as it stood or will stand at that moment.
UtcPoint toUtc(TimePoint local);
TimePoint toLocal(UtcPoint utc);

}  // namespace WallClock

}  // namespace ringlight
