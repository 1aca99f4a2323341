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

WallClock::TimePoint deviceTime() {
    using namespace std::chrono;
    const auto utc = system_clock::now();
    const std::time_t whole = system_clock::to_time_t(utc);
    std::tm local{};
    localtime_r(&whole, &local);
    return WallClock::TimePoint{floor<milliseconds>(utc.time_since_epoch()) + seconds{local.tm_gmtoff}};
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
    c.delta = suspended ? 0 : c.unscaledDelta * c.scale;
    c.unscaledNow += c.unscaledDelta;
    c.now += c.delta;

    c.sinceFixedStep += c.delta;
    const int steps = static_cast<int>(c.sinceFixedStep / kFixedStep);
    c.sinceFixedStep -= static_cast<float>(steps) * kFixedStep;
    return steps;
}

WallClock::TimePoint WallClock::now() {
    return givenTime ? *givenTime + std::chrono::round<std::chrono::milliseconds>(sinceGivenTime) : deviceTime();
}

void WallClock::set(TimePoint time) {
    givenTime = time;
    sinceGivenTime = {};
}

void WallClock::advance(double seconds) {
    sinceGivenTime += std::chrono::duration<double>(seconds);
}

}  // namespace ringlight
