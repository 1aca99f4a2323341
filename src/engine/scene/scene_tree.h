// The root of all nodes, and the calls that go to every component. Game code uses `Stage`, not this.
#pragma once

#include "engine/scene/component.h"

namespace ringlight {

class SceneTree {
public:
    enum class Phase { FixedUpdate, Update, LateUpdate };

    static SceneTree& instance();

    Node& root() { return root_; }

    void startLater(Component& component) { unstarted_.emplace_back(component); }
    void destroyLater(Node& node) { doomed_.emplace_back(node); }

    /// A node has come or gone, moved, or changed whether it is live, or a component has been added.
    static void noteChange() { ++shape_; }

    void startNewComponents();
    /// Calls the running components in tree order; while suspended, only those that run all the same.
    void run(Phase phase, bool suspended);
    void tellFocus(bool focused);
    void destroyDoomed();

private:
    SceneTree() { root_.live_ = true; }

    static void collect(const Node& node, bool included, std::vector<Component*>& running);
    static void tellDestroyed(Node& node);

    /// Counts the changes that `noteChange` is told of.
    inline static std::uint64_t shape_ = 0;

    Node root_;
    std::vector<Ref<Component>> unstarted_;
    std::vector<Ref<Node>> doomed_;
    std::vector<Component*> walk_;
    /// The tree's shape when `walk_` was collected, for a stage that is not suspended; empty otherwise.
    std::optional<std::uint64_t> walkShape_;
};

}  // namespace ringlight
