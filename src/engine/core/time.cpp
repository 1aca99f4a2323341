/*
 * Holds the frame clock and the wall clock as state of this source file. Time::advance begins a
 * frame: it limits the frame's length, moves scaled and unscaled time on and counts the fixed
 * steps due. The wall clock follows the device until WallClock::set gives it a time, and then
 * moves only by what WallClock::advance adds.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <ctime>

namespace ringlight {
namespace {

struct FrameClock {
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    std::uint64_t frame = 0;
    float scale = 1;
    int targetFrameRate = 60;
    float sinceFixedStep = 0;
} frameClock;

std::optional<WallClock::TimePoint> givenTime;
std::chrono::duration<double> sinceGivenTime{0};

WallClock::UtcPoint deviceTime() {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

// What to add to UTC for local time at that moment, positive east of Greenwich and with summer
// time included.
std::chrono::seconds zoneOffset(WallClock::UtcPoint utc) {
    const std::time_t whole = std::chrono::floor<std::chrono::seconds>(utc).time_since_epoch().count();
    std::tm local{};
    localtime_r(&whole, &local);
    return std::chrono::seconds{local.tm_gmtoff};
}

}  // namespace

float Time::delta() {
    return frameClock.delta;
}
float Time::unscaledDelta() {
    return frameClock.unscaledDelta;
}
double Time::now() {
    return frameClock.now;
}
double Time::unscaledNow() {
    return frameClock.unscaledNow;
}
std::uint64_t Time::frame() {
    return frameClock.frame;
}
float Time::scale() {
    return frameClock.scale;
}
void Time::setScale(float scale) {
    frameClock.scale = scale;
}
int Time::targetFrameRate() {
    return frameClock.targetFrameRate;
}
void Time::setTargetFrameRate(int framesPerSecond) {
    frameClock.targetFrameRate = framesPerSecond;
}
float Time::fixedFraction() {
    return frameClock.sinceFixedStep / kFixedStep;
}

int Time::advance(float seconds, bool suspended) {
    FrameClock& c = frameClock;
    ++c.frame;
    c.unscaledDelta = std::clamp(seconds, 0.0f, kLongestFrame);
    // Suspension stops game time and the fixed steps, while unscaled time runs on.
    c.delta = suspended ? 0 : c.unscaledDelta * c.scale;
    c.unscaledNow += c.unscaledDelta;
    c.now += c.delta;

    c.sinceFixedStep += c.delta;
    // The remainder carries over: 0.015 left from before and a frame of 0.03 make 0.045, which
    // gives 2 steps and leaves about 0.005.
    const int steps = static_cast<int>(c.sinceFixedStep / kFixedStep);
    c.sinceFixedStep -= static_cast<float>(steps) * kFixedStep;
    return steps;
}

void Time::restart() {
    frameClock = FrameClock{};
    givenTime.reset();
    sinceGivenTime = {};
}

WallClock::TimePoint WallClock::now() {
    if (!givenTime) return toLocal(deviceTime());
    // Rounding only the sum keeps fractions of a millisecond: sixty frames of 1/60 s make 1000 ms,
    // where rounding each to 17 ms would make 1020.
    return *givenTime + std::chrono::round<std::chrono::milliseconds>(sinceGivenTime);
}

void WallClock::set(TimePoint time) {
    givenTime = time;
    sinceGivenTime = {};
}

void WallClock::advance(double seconds) {
    // While the clock follows the device this sum is not read, and set clears it.
    sinceGivenTime += std::chrono::duration<double>(seconds);
}

WallClock::UtcPoint WallClock::utcNow() {
    return givenTime ? toUtc(now()) : deviceTime();
}

WallClock::UtcPoint WallClock::toUtc(TimePoint local) {
    // The offset belongs to the moment that is sought, so a first guess finds the right side of a change of clocks.
    const UtcPoint sameDigits{local.time_since_epoch()};
    // Say the offset goes from 1 to 2 hours at 01:00 UTC. For local 01:30 the digits read as UTC
    // give 2 hours, so the guess is 23:30 the day before; there the offset is 1 hour, which gives
    // 00:30 UTC.
    return sameDigits - zoneOffset(sameDigits - zoneOffset(sameDigits));
}

WallClock::TimePoint WallClock::toLocal(UtcPoint utc) {
    return TimePoint{utc.time_since_epoch() + zoneOffset(utc)};
}

ThreadClock::time_point ThreadClock::now() noexcept {
    timespec spent{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
    return time_point(std::chrono::seconds(spent.tv_sec) + std::chrono::nanoseconds(spent.tv_nsec));
}

}  // namespace ringlight
