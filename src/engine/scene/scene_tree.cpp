#include "engine/scene/scene_tree.h"

namespace ringlight {

SceneTree& SceneTree::instance() {
    // Never freed: at exit the statics that components rely on would go in no certain order.
    static SceneTree& tree = *new SceneTree;
    return tree;
}

void SceneTree::startNewComponents() {
    while (!unstarted_.empty()) {
        for (const Ref<Component>& component : std::exchange(unstarted_, {})) {
            if (component && component->running_ && !std::exchange(component->started_, true)) component->start();
        }
    }
}

// Plain pointers are safe for the length of a phase, since nothing is freed before the end of the frame.
void SceneTree::collect(const Node& node, bool included, std::vector<Component*>& running) {
    included = included || node.runsWhileSuspended;
    if (included) {
        for (const auto& component : node.components_) running.push_back(component.get());
    }
    for (const auto& child : node.children_) {
        if (child->live_) collect(*child, included, running);
    }
}

void SceneTree::run(Phase phase, bool suspended) {
    startNewComponents();
    // The three phases of a frame mostly find the tree as the one before left it, and walking it is the dearest part
    // of a phase. While suspended, a node's `runsWhileSuspended` counts too, and that is not watched.
    if (suspended || walkShape_ != shape_) {
        walk_.clear();
        collect(root_, !suspended, walk_);
        walkShape_ = suspended ? std::nullopt : std::optional(shape_);
    }
    for (Component* component : walk_) {
        if (!component->running_ || !component->started_) continue;
        switch (phase) {
            case Phase::FixedUpdate: component->fixedUpdate(); break;
            case Phase::Update: component->update(); break;
            case Phase::LateUpdate: component->lateUpdate(); break;
        }
    }
}

void SceneTree::tellFocus(bool focused) {
    std::vector<Component*> all;
    collect(root_, true, all);
    for (Component* component : all) {
        if (component->running_) component->onFocus(focused);
    }
}

void SceneTree::tellDestroyed(Node& node) {
    for (const auto& component : node.components_) {
        if (component->awoken_) component->onDestroy();
    }
    for (std::size_t i = 0; i < node.children_.size(); ++i) tellDestroyed(*node.children_[i]);
}

void SceneTree::destroyDoomed() {
    while (!doomed_.empty()) {
        for (const Ref<Node>& node : std::exchange(doomed_, {})) {
            if (!node) continue;
            node->setActive(false);
            tellDestroyed(*node);
            node->detach();
        }
    }
}

}  // namespace ringlight
