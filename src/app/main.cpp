// The game in its window.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <random>
#include <thread>

#include "app/app.h"
#include "engine/audio/audio_device.h"
#include "engine/core/random.h"
#include "engine/scene/stage.h"
#include "engine/window/window.h"

namespace ringlight {
namespace {

using Clock = std::chrono::steady_clock;

/// How long a minimised game sleeps before it looks for a signal to quit.
constexpr std::chrono::milliseconds kBackgroundNap{250};

int play(const AppOptions& options) {
    Random::seed(std::random_device{}());
    App app(options);
    Window window({.title = "Ringlight", .size = options.windowSize});
    const auto sound = AudioDevice::open();

    auto frameStart = Clock::now();
    while (window.pollEvents(Stage::isInBackground() ? kBackgroundNap : std::chrono::milliseconds{0})) {
        const auto previousStart = std::exchange(frameStart, Clock::now());
        app.step(std::chrono::duration<float>(frameStart - previousStart).count());
        if (Stage::isInBackground()) continue;
        window.draw();
        std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(1.0 / Time::targetFrameRate()));
    }
    return app.startUpFailure() ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace ringlight

int main(int argc, char** argv) {
    try {
        ringlight::AppOptions options;
        CLI::App parser("Ringlight: start over as a live-streamer.", "ringlight");
        ringlight::addAppFlags(parser, options);
        if (const auto exitCode = ringlight::parseFlags(parser, argc, argv)) return *exitCode;
        return ringlight::play(options);
    } catch (const std::exception& error) {
        // Printed with stdio, which cannot throw again on the way out.
        std::fprintf(stderr, "ringlight: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
