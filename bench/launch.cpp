// The game's start and its idle cost, measured as the player meets them: from launch to the first frame and to the
// bundles loaded and the game wired, then what the game's own loop costs a core while the window is minimised.
// Prints them as `name=value` pairs.
#include <SDL.h>
#include <fmt/format.h>
#include <sys/resource.h>

#include <filesystem>

#include "app/app.h"
#include "app/window_loop.h"
#include "engine/window/window.h"
#include "game/state/game_data.h"

namespace ringlight {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float kFrameSeconds = 1.0f / 60;
constexpr auto kLongestStart = std::chrono::seconds(30);
constexpr auto kMinimisedSpan = std::chrono::seconds(5);

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::chrono::duration<double> processorTime() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    return std::chrono::duration<double>(seconds(usage.ru_utime) + seconds(usage.ru_stime));
}

int run(const std::filesystem::path& folder) {
    const auto launch = Clock::now();
    App app({.dataFolder = folder});
    Window window({.title = "Ringlight", .size = Vec2{540, 960}, .offscreen = true});
    app.step(kFrameSeconds);
    window.drawAndWait();
    const double firstFrameMs = millisecondsSince(launch);

    while (!GameData::instance && Clock::now() - launch < kLongestStart) {
        app.step(kFrameSeconds);
        window.drawAndWait();
    }
    if (!GameData::instance) {
        fmt::print(stderr, "launch: the game was not wired within {} s\n", kLongestStart.count());
        return EXIT_FAILURE;
    }
    const double wiredMs = millisecondsSince(launch);

    // The window is minimised as a desktop would do it, and the game's own loop runs on.
    SDL_Event minimised{.type = SDL_WINDOWEVENT};
    minimised.window.event = SDL_WINDOWEVENT_MINIMIZED;
    SDL_PushEvent(&minimised);
    const auto cpuBefore = processorTime();
    const auto awayStart = Clock::now();
    const LoopCount away = runInWindow(app, window, [&] { return Clock::now() - awayStart < kMinimisedSpan; });
    const double awayShare = (processorTime() - cpuBefore) / (Clock::now() - awayStart);

    fmt::print(
        "first_frame_ms={:.0f} wired_ms={:.0f} minimised_frames={} minimised_drawn={} "
        "minimised_core_percent={:.2f}\n",
        firstFrameMs, wiredMs, away.frames, away.framesDrawn, awayShare * 100);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace ringlight

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: bench_launch DATA_FOLDER\n");
        return EXIT_FAILURE;
    }
    try {
        return ringlight::run(argv[1]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "launch: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
