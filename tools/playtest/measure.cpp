/*
 * Times the game by alternating one update with one drawn picture and keeping a sample of each
 * frame. The sample lists are reduced to medians and a slow tail at the end, when memory is read
 * once from the system's account of this process. A FramePlay stands in for the plain frame, so it
 * must advance the game by exactly one frame for the samples to stay comparable.
 */
#include "playtest/measure.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

#include "engine/core/time.h"
#include "engine/window/window.h"

namespace ringlight::playtest {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr double kMedian = 0.5;
constexpr double kSlowTail = 0.99;
constexpr double kBytesPerMegabyte = 1 << 20;
constexpr double kKilobytesPerMegabyte = 1 << 10;
/// Ten taps a second at sixty frames.
constexpr long kFramesPerTap = 6;

// Sorts its own copy, so the caller's samples keep their order. There must be at least one sample,
// which the minimum of one frame in `measure` ensures. The index is rounded down: of 600 samples,
// the 0.99 share is 593.01 and gives index 593.
double quantile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples[static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1))];
}

}  // namespace

Measurement measure(Driver& game, float seconds, const FramePlay& play) {
    Window& window = game.window();
    // The driver draws only when asked, so this picture is the first of everything on screen at once, which the game
    // itself makes behind the transition into the screen.
    window.drawAndWait();
    std::vector<double> frameMs;
    std::vector<double> cpuMs;
    std::vector<double> drawCalls;
    double slowestMs = 0;
    const long frames = std::max(1L, std::lround(seconds / Driver::kFrameSeconds));
    for (long frame = 0; frame < frames; ++frame) {
        const auto start = Clock::now();
        const auto processorStart = ThreadClock::now();
        if (play) {
            play(game, frame);
        } else {
            game.frame();
        }
        // Taken before drawing, so that waiting for the pixels does not count; the drawing's own
        // processor time is added from its stats.
        const Milliseconds update = ThreadClock::now() - processorStart;
        const FrameStats stats = window.drawAndWait();
        frameMs.push_back(Milliseconds(Clock::now() - start).count());
        cpuMs.push_back(Milliseconds(update + stats.cpuTime).count());
        drawCalls.push_back(stats.drawCalls);
        // Stays 0 if a transition covers every frame.
        if (!Driver::inTransition()) slowestMs = std::max(slowestMs, frameMs.back());
    }
    // Filled by position and all doubles, so this order must match the fields of Measurement.
    return {quantile(frameMs, kMedian),   quantile(frameMs, kSlowTail), quantile(cpuMs, kMedian),
            quantile(drawCalls, kMedian), residentMegabytes(),          slowestMs};
}

std::string describe(const Measurement& m) {
    return fmt::format("frame_ms={:.2f} p99_ms={:.2f} cpu_ms={:.3f} draw_calls={:.0f} rss_mb={:.0f} slowest_ms={:.2f}",
                       m.frameMs, m.p99Ms, m.cpuMs, m.drawCalls, m.rssMb, m.slowestMs);
}

FramePlay tappingAt(Vec2 point) {
    // The point is captured by value because the returned function outlives this call. Frame 0
    // presses, frame 1 releases, frames 2 to 5 only play, and frame 6 presses again.
    return [point](Driver& game, long frame) {
        switch (frame % kFramesPerTap) {
            case 0: game.press(point); break;
            case 1: game.release(); break;
            default: game.frame(); break;
        }
    };
}

double residentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    // Linux gives these sizes in pages, the total first. If the file cannot be read, both stay 0
    // and so does the result.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / kBytesPerMegabyte;
}

double peakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports this peak in kilobytes, not in pages or bytes.
    return static_cast<double>(usage.ru_maxrss) / kKilobytesPerMegabyte;
}

}  // namespace ringlight::playtest
