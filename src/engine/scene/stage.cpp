/*
 * Holds the current scene and plays it frame by frame. step() advances the clocks, takes input,
 * runs the components' phases in a fixed order and removes doomed nodes near the end. A requested
 * load waits in the shared state until step() reaches it, while replaceScene() acts at once. The
 * setters raise their events only when the value really changes.
 */
#include "engine/scene/stage.h"

#include "engine/core/main_thread.h"
#include "engine/core/run_state.h"
#include "engine/input/input.h"
#include "engine/input/pointer_router.h"
#include "engine/scene/scene_tree.h"
#include "engine/templates/templates.h"

namespace ringlight::Stage {
namespace {

using Phase = SceneTree::Phase;

struct State {
    Ref<Node> scene;
    std::string sceneName;
    std::shared_ptr<SceneLoad> load;
    bool suspended = false;
    bool focused = true;
    bool inBackground = false;
} state;

SceneTree& tree() {
    return SceneTree::instance();
}

void endScene() {
    scene().destroy();
    tree().destroyDoomed();
}

void advanceSceneLoad() {
    if (!state.load || state.suspended) return;
    // The first pass finds 0, sets 0.9 and returns, so the scene changes on the second pass at the
    // earliest, or later while activation is held.
    if (std::exchange(state.load->progress, SceneLoad::kHeldProgress) == 0 || !state.load->allowActivation) return;

    // Taken out of the state first: replaceScene() clears state.load, and a load requested while
    // the new scene is built must stay there.
    const auto load = std::exchange(state.load, nullptr);
    replaceScene(load->name);
    load->progress = 1;
    load->isDone = true;
}

}  // namespace

Node& root() {
    return tree().root();
}

Node& scene() {
    if (!state.scene) state.scene = root().addChild("");
    return *state.scene;
}

const std::string& sceneName() {
    return state.sceneName;
}
void keep(Node& node) {
    node.setParent(root());
}

std::shared_ptr<SceneLoad> loadScene(std::string name) {
    state.load = std::make_shared<SceneLoad>(SceneLoad{std::move(name)});
    return state.load;
}

void replaceScene(std::string name) {
    // A load dropped here keeps isDone false for whoever still holds it.
    state.load = nullptr;
    endScene();
    state.sceneName = name;
    Templates::instantiate(name, scene());
}

void step(float seconds) {
    WallClock::advance(seconds);
    if (state.inBackground) return;

    const int fixedSteps = Time::advance(seconds, state.suspended);
    Input::beginFrame(state.suspended);
    MainThread::step();
    for (int i = 0; i < fixedSteps; ++i) {
        tree().run(Phase::FixedUpdate, state.suspended);
        raise(EventFixedStep{});
    }
    tree().startNewComponents();
    PointerRouter::route();
    tree().run(Phase::Update, state.suspended);
    if (!state.suspended) {
        Tween::stepAll();
        Routines::step();
    }
    advanceSceneLoad();
    tree().run(Phase::LateUpdate, state.suspended);
    tree().destroyDoomed();
    Bus::sweep();
}

void setSuspended(bool suspended) {
    if (std::exchange(state.suspended, suspended) == suspended) return;
    PointerRouter::cancel();
    raise(EventAppSuspended{suspended});
}

bool isSuspended() {
    return state.suspended;
}

void setFocused(bool focused) {
    if (std::exchange(state.focused, focused) == focused) return;
    tree().tellFocus(focused);
    raise(EventAppFocus{focused});
}

void setInBackground(bool away) {
    if (std::exchange(state.inBackground, away) == away) return;
    PointerRouter::cancel();
    Input::dropEvents();
    // Comes before the background event, so a change of focus is heard first, both on leaving and
    // on coming back.
    setFocused(!away);
    raise(EventAppBackground{away});
}

bool isInBackground() {
    return state.inBackground;
}

void shutDown() {
    endScene();
    for (const auto& kept : root().children()) kept->destroy();
    tree().destroyDoomed();
    MainThread::clear();
    PointerRouter::cancel();
    Input::dropEvents();
    Time::restart();
    // Reset only after the nodes are gone, since endScene() needs state.scene, and whatever their
    // destruction still changed here is wiped too.
    state = State{};
    RunState::restart();
}

}  // namespace ringlight::Stage
