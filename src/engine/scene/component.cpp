/*
 * Derives whether a component runs from its own flag and its node's liveness, and makes the
 * callbacks that a change calls for.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene_tree.h"

namespace ringlight {

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    refreshRunning();
}

void Component::refreshRunning() {
    const auto shouldRun = [this] { return enabled_ && node_->isActiveInTree(); };
    if (shouldRun() && !std::exchange(awoken_, true)) awake();
    // Asked again, since waking may have hidden the node.
    if (shouldRun() == running_) return;

    // Flipped before the callbacks, so that a nested call from one of them compares against the
    // new state.
    running_ = !running_;
    if (running_) {
        if (!started_) SceneTree::instance().startLater(*this);
        onEnable();
    } else {
        stopRoutines();
        onDisable();
    }
}

}  // namespace ringlight
