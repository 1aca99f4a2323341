// The game's window: it draws the tree, and hands what the player does to `Input`, `Screen` and `Stage`.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/geometry.h"
#include "engine/graphics/bitmap.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace ringlight {

class Painter;

struct WindowOptions {
    std::string title;
    /// Without one the window is a portrait that fits the display.
    std::optional<Vec2> size;
    /// Draws the same pixels with no display, and leaves signals alone.
    bool offscreen = false;
};

struct FrameStats {
    int drawCalls = 0;
    /// Walking the tree and batching, without the renderer's work: the thread's processor time.
    std::chrono::duration<double> cpuTime{0};
};

class Window {
public:
    /// Throws std::runtime_error, in one line fit for the player, if there is no display or nothing to draw with.
    /// The icon is the sprite `app_icon`, if that has been mounted.
    explicit Window(const WindowOptions& options = {});
    ~Window();

    /// Passes on all waiting events; false once the window has been closed or SIGINT, SIGTERM or SIGHUP has come.
    /// With a `patience` it first sleeps until there is an event, at most that long, looking for one a few times a
    /// tenth of a second.
    bool pollEvents(std::chrono::milliseconds patience = {});

    /// Shows a frame. That waits for the display's refresh where the driver can, which not all do.
    FrameStats draw();
    /// Draws a frame and waits until its pixels are there, for timing.
    FrameStats drawAndWait();
    /// Draws a frame and gives its pixels.
    Bitmap capture();
    /// Draws a frame into a PNG file. Throws if it cannot be written.
    void saveShot(const std::filesystem::path& png);

private:
    FrameStats paint();
    void handle(const SDL_Event& event);
    void handleWindowEvent(int kind);
    void reportSize();
    Vec2 toDesign(int x, int y) const;

    std::shared_ptr<SDL_Window> window_;
    std::shared_ptr<SDL_Renderer> renderer_;
    std::unique_ptr<Painter> painter_;
    bool closed_ = false;
};

}  // namespace ringlight
