#include <SDL.h>

#include <thread>

#include "engine/input/input.h"
#include "engine/scene/screen.h"
#include "engine/scene/stage.h"
#include "engine/window/hang_up.h"
#include "engine/window/window.h"

namespace ringlight {
namespace {

using Clock = std::chrono::steady_clock;

/// Where the video driver cannot wait for an event itself, SDL looks for one every millisecond, which costs a
/// minimised game more than all the rest of its loop. Looking this often costs next to nothing.
constexpr std::chrono::milliseconds kEventLook{25};

void awaitEvent(std::chrono::milliseconds patience) {
    for (const auto end = Clock::now() + patience; Clock::now() < end;) {
        SDL_PumpEvents();
        if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
        std::this_thread::sleep_for(std::min<Clock::duration>(kEventLook, end - Clock::now()));
    }
}

}  // namespace

bool Window::pollEvents(std::chrono::milliseconds patience) {
    awaitEvent(patience);
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    return !closed_ && !hasHungUp();
}

// SDL reports the first finger as the left mouse button, and SIGINT and SIGTERM as a wish to quit.
void Window::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_WINDOWEVENT: handleWindowEvent(event.window.event); break;
        case SDL_MOUSEMOTION: Input::postMove(toDesign(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL: Input::postWheel(event.wheel.preciseY); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) Input::postPress(toDesign(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Input::postRelease(toDesign(event.button.x, event.button.y));
            break;
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            if (!event.key.repeat && (key == SDLK_ESCAPE || key == SDLK_AC_BACK)) Input::postBack();
            break;
        }
        default: break;
    }
}

void Window::handleWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: reportSize(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: Stage::setFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Stage::setFocused(false); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: Stage::setInBackground(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: Stage::setInBackground(false); break;
        default: break;
    }
}

void Window::reportSize() {
    glm::ivec2 pixels{0};
    SDL_GetRendererOutputSize(renderer_.get(), &pixels.x, &pixels.y);
    Screen::setWindowSize(pixels);
}

/// Events count in the desktop's points, which on a dense display are larger than pixels.
Vec2 Window::toDesign(int x, int y) const {
    glm::ivec2 points{1};
    SDL_GetWindowSize(window_.get(), &points.x, &points.y);
    return Screen::toDesign(Vec2(x, y) * Screen::windowSize() / Vec2(points));
}

}  // namespace ringlight
