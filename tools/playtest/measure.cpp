#include "playtest/measure.h"

#include <fmt/format.h>
#include <unistd.h>

#include <fstream>

#include "engine/window/window.h"

namespace ringlight::playtest {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr double kMedian = 0.5;
constexpr double kSlowTail = 0.99;
constexpr double kBytesPerMegabyte = 1 << 20;

double quantile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples[static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1))];
}

double residentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / kBytesPerMegabyte;
}

}  // namespace

Measurement measure(Driver& game, float seconds) {
    Window& window = game.window();
    std::vector<double> frameMs;
    std::vector<double> cpuMs;
    std::vector<double> drawCalls;
    for (long left = std::max(1L, std::lround(seconds / Driver::kFrameSeconds)); left > 0; --left) {
        const auto start = Clock::now();
        game.frame();
        const Milliseconds update = Clock::now() - start;
        const FrameStats stats = window.drawAndWait();
        frameMs.push_back(Milliseconds(Clock::now() - start).count());
        cpuMs.push_back(Milliseconds(update + stats.cpuTime).count());
        drawCalls.push_back(stats.drawCalls);
    }
    return {quantile(frameMs, kMedian), quantile(frameMs, kSlowTail), quantile(cpuMs, kMedian),
            quantile(drawCalls, kMedian), residentMegabytes()};
}

std::string describe(const Measurement& m) {
    return fmt::format("frame_ms={:.2f} p99_ms={:.2f} cpu_ms={:.3f} draw_calls={:.0f} rss_mb={:.0f}", m.frameMs,
                       m.p99Ms, m.cpuMs, m.drawCalls, m.rssMb);
}

}  // namespace ringlight::playtest
