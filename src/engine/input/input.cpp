/*
 * Queues what the host posts and turns it into one state a frame. `beginFrame` applies waiting
 * events to `current`, which `devices` returns, and then derives from it `polled`, which the
 * polling functions read. Position and hold carry over from frame to frame; the rest lasts for
 * one.
 */
#include "engine/input/input.h"

#include <deque>

#include "engine/scene/camera.h"

namespace ringlight::Input {
namespace {

struct Event {
    enum class Kind { Move, Press, Release, Wheel, Back } kind;
    Vec2 value{0};
};

std::deque<Event> waiting;
Devices current;
/// What the game sees. It lags behind `current` while suspended, so a release in that time arrives afterwards.
Devices polled;

void apply(const Event& event) {
    switch (event.kind) {
        case Event::Kind::Wheel: current.wheel += event.value.y; return;
        case Event::Kind::Back: current.back = true; return;
        // A press while held, or a release while up, only moves the pointer, and `beginFrame` goes
        // on to the next event.
        case Event::Kind::Press: current.pressed = !std::exchange(current.held, true); break;
        case Event::Kind::Release: current.released = std::exchange(current.held, false); break;
        case Event::Kind::Move: break;
    }
    current.position = event.value;
}

}  // namespace

bool pointerPressed() {
    return polled.pressed;
}
bool pointerHeld() {
    return polled.held;
}
bool pointerReleased() {
    return polled.released;
}
Vec2 pointerPosition() {
    return polled.position;
}
Vec2 pointerWorld() {
    return Camera::main().screenToWorld() * polled.position;
}
bool backPressed() {
    return polled.back;
}

void postMove(Vec2 point) {
    waiting.push_back({Event::Kind::Move, point});
}
void postPress(Vec2 point) {
    waiting.push_back({Event::Kind::Press, point});
}
void postRelease(Vec2 point) {
    waiting.push_back({Event::Kind::Release, point});
}
void postWheel(float notches) {
    waiting.push_back({Event::Kind::Wheel, {0, notches}});
}
void postBack() {
    waiting.push_back({Event::Kind::Back});
}

const Devices& devices() {
    return current;
}

void beginFrame(bool suspended) {
    current = {.position = current.position, .held = current.held};
    for (; !waiting.empty() && !current.pressed && !current.released; waiting.pop_front()) apply(waiting.front());

    const bool wasHeld = polled.held;
    polled = {.position = polled.position, .held = wasHeld};
    if (suspended) return;
    polled = current;
    // A press made while suspended stays hidden, its hold and release included. A hold that the
    // game saw begin and that ended meanwhile gives its release now.
    polled.held = current.held && (wasHeld || current.pressed);
    polled.released = wasHeld && !current.held;
}

void dropEvents() {
    waiting.clear();
    // `polled.held` stays, so a hold that the game has seen still ends in a release once
    // `beginFrame` runs unsuspended with the pointer up.
    current.held = false;
}

}  // namespace ringlight::Input
