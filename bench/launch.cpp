// The game's start and its idle cost, measured as the player meets them: from launch to the first frame and to the
// bundles loaded and the game wired, then what a minimised game costs a core. Prints them as `name=value` pairs.
#include <fmt/format.h>
#include <sys/resource.h>

#include <filesystem>
#include <thread>

#include "app/app.h"
#include "engine/scene/stage.h"
#include "engine/window/window.h"
#include "game/state/game_data.h"

namespace ringlight {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float kFrameSeconds = 1.0f / 60;
constexpr auto kLongestStart = std::chrono::seconds(30);
constexpr auto kBackgroundSpan = std::chrono::seconds(5);
/// As long as the game's own loop naps when minimised.
constexpr auto kBackgroundNap = std::chrono::milliseconds(250);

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

    // What the game's loop does while minimised: steps the game, draws nothing, and naps.
    Stage::setInBackground(true);
    const auto cpuBefore = processorTime();
    const auto awayStart = Clock::now();
    while (Clock::now() - awayStart < kBackgroundSpan) {
        app.step(kFrameSeconds);
        std::this_thread::sleep_for(kBackgroundNap);
    }
    const double backgroundShare = (processorTime() - cpuBefore) / (Clock::now() - awayStart);

    fmt::print("first_frame_ms={:.0f} wired_ms={:.0f} minimised_core_percent={:.2f}\n", firstFrameMs, wiredMs,
               backgroundShare * 100);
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
