// The game's loop in a window: a frame of play, then the frame drawn, at the rate the game asks for. While the game
// is minimised it draws nothing and naps, so that it costs the device next to nothing.
#pragma once

#include <functional>

namespace ringlight {

class App;
class Window;

struct LoopCount {
    long frames = 0;
    long framesDrawn = 0;
};

/// Runs until the window is closed, or until `goOn`, asked before each frame, says no more.
LoopCount runInWindow(App& app, Window& window, const std::function<bool()>& goOn = {});

}  // namespace ringlight
