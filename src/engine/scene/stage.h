// The running game: the tree, the scene in it, and the order of things within a frame.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace ringlight {

/// Raised after the components' `fixedUpdate` of each fixed step; the physics worlds move on it.
struct EventFixedStep {};
/// Raised after every component's `onFocus`.
struct EventAppFocus {
    bool focused = false;
};
/// Raised when the app has gone to the background or come back.
struct EventAppBackground {
    bool away = false;
};
/// Raised when something outside the game has taken over the screen or given it back.
struct EventAppSuspended {
    bool suspended = false;
};

/// A scene on its way in. While its activation is held it waits at `kHeldProgress`.
struct SceneLoad {
    static constexpr float kHeldProgress = 0.9f;

    std::string name;
    bool allowActivation = true;
    float progress = 0;
    bool isDone = false;
};

namespace Stage {

Node& root();
/// What lies below this node ends with the current scene.
Node& scene();
const std::string& sceneName();
/// Makes a node outlive the scene.
void keep(Node& node);
/// Replaces the scene by the template of that name, at the end of a later frame.
std::shared_ptr<SceneLoad> loadScene(std::string name);
/// Replaces the scene at once, dropping any load on its way, as when the game can go no further.
void replaceScene(std::string name);

/// Plays one frame. In the background only the wall clock moves.
void step(float seconds);

/// While suspended, game time, routines and tweens stand still, and only nodes marked `runsWhileSuspended` are
/// updated (by `Time::unscaledDelta`) and take input.
void setSuspended(bool suspended);
bool isSuspended();
void setFocused(bool focused);
/// Going to the background also loses the focus, and coming back regains it.
void setInBackground(bool away);
bool isInBackground();

/// Disables and destroys everything, the scene first, and drops the work still waiting. The stage, the clock and every
/// kept static are then as at start-up, ready for another run in the same process.
void shutDown();

}  // namespace Stage

}  // namespace ringlight
