/*
 * Alternates input, a step of play and a drawn frame until the window closes or the caller's
 * function says stop.
 */
#include "app/window_loop.h"

#include <thread>

#include "app/app.h"
#include "engine/core/time.h"
#include "engine/scene/stage.h"
#include "engine/window/window.h"

namespace ringlight {
namespace {

using Clock = std::chrono::steady_clock;

/// How long a minimised game sleeps before it looks for a signal to quit.
constexpr std::chrono::milliseconds kBackgroundNap{250};

}  // namespace

LoopCount runInWindow(App& app, Window& window, const std::function<bool()>& goOn) {
    LoopCount count;
    auto frameStart = Clock::now();
    while (window.pollEvents(Stage::isInBackground() ? kBackgroundNap : std::chrono::milliseconds{0}) &&
           (!goOn || goOn())) {
        // Measured from start to start, so a step's time includes the drawing and sleeping of the
        // frame before it.
        const auto previousStart = std::exchange(frameStart, Clock::now());
        app.step(std::chrono::duration<float>(frameStart - previousStart).count());
        ++count.frames;
        // Asked again because the state may have changed since the poll. In the background, the
        // nap in `pollEvents` sets the pace instead of the sleep below.
        if (Stage::isInBackground()) continue;
        window.draw();
        ++count.framesDrawn;
        // The deadline counts from the frame's start: at a rate of 50 a frame has 20 ms, so 12 ms
        // of work leaves 8 ms of sleep, and a late frame does not sleep.
        std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(1.0 / Time::targetFrameRate()));
    }
    return count;
}

}  // namespace ringlight
