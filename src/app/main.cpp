// The game in its window.
#include <CLI/CLI.hpp>
#include <random>

#include "app/app.h"
#include "app/window_loop.h"
#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/window/window.h"

namespace ringlight {
namespace {

// Locals are destroyed in reverse order, so the sound goes first, then the window, and the app
// outlives both.
int play(const AppOptions& options) {
    Random::seed(std::random_device{}());
    App app(options);
    Window window({.title = "Ringlight", .size = options.windowSize});
    const auto sound = AudioDevice::open();

    runInWindow(app, window);
    // The app is closed even after a failed start-up, and either failure alone turns the exit code
    // into EXIT_FAILURE.
    const bool saved = app.close();
    return saved && !app.startUpFailure() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace ringlight

int main(int argc, char** argv) {
    try {
        ringlight::AppOptions options;
        CLI::App parser("Ringlight: start over as a live-streamer.", "ringlight");
        ringlight::addAppFlags(parser, options);
        // The test is whether there is a code, not what it is: the 0 that follows --help ends the
        // program here too.
        if (const auto exitCode = ringlight::parseFlags(parser, argc, argv)) return *exitCode;
        return ringlight::play(options);
    } catch (const std::exception& error) {
        ringlight::logLine("ringlight: {}", error.what());
        return EXIT_FAILURE;
    }
}
