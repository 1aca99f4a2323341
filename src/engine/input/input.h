// The primary pointer and the back key, as the game polls them and as the host feeds them.
#pragma once

#include "engine/core/geometry.h"

namespace ringlight::Input {

// Polling sees every press, whatever lies under it, but none while the game is suspended.

/// The pointer went down in this frame.
bool pointerPressed();
bool pointerHeld();
/// The pointer came up in this frame.
bool pointerReleased();
/// In design pixels from the middle of the screen, y up.
Vec2 pointerPosition();
Vec2 pointerWorld();
bool backPressed();

// The host's side. Points are as `pointerPosition` gives them (see `Screen::toDesign`). A frame takes one press or
// release at most, so even the quickest click is seen as both.

void postMove(Vec2 point);
void postPress(Vec2 point);
void postRelease(Vec2 point);
/// Notches turned; away from the player is positive.
void postWheel(float notches);
void postBack();

// The stage's side.

/// What the devices did in this frame, suspended or not.
struct Devices {
    Vec2 position{0};
    bool held = false;
    bool pressed = false;
    bool released = false;
    bool back = false;
    float wheel = 0;
};
const Devices& devices();
void beginFrame(bool suspended);
/// Forgets what is waiting and lets go of the pointer.
void dropEvents();

}  // namespace ringlight::Input
