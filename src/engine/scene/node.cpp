/*
 * Keeps the shape of the tree and the liveness of its nodes. A node is live when its own flag is
 * set and its parent is live, so a change starts at one node and runs down, reaching components
 * through `refreshRunning`. Parents own their children, and changes of shape or liveness are
 * reported to `SceneTree`, which then walks the tree afresh.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <deque>

#include "engine/scene/component.h"
#include "engine/scene/scene_tree.h"

namespace ringlight {
namespace {

// Breadth first, so a shallow match beats a deeper one, and an earlier sibling a later one. `top`
// itself is not tested.
Node* nearestBelow(const Node& top, std::string_view name) {
    for (std::deque<const Node*> open{&top}; !open.empty(); open.pop_front()) {
        for (const auto& child : open.front()->children()) {
            if (child->answersTo(name)) return child.get();
            open.push_back(child.get());
        }
    }
    return nullptr;
}

}  // namespace

Node::Node(std::string nodeName) : name(std::move(nodeName)) {}
Node::~Node() = default;

bool Node::answersTo(std::string_view wanted) const {
    return name == wanted || std::ranges::find(aliases, wanted) != aliases.end();
}

Node& Node::addChild(std::string childName) {
    return addChild(std::make_unique<Node>(std::move(childName)));
}

Node& Node::addChild(std::unique_ptr<Node> child) {
    Node& added = *children_.emplace_back(std::move(child));
    added.parent_ = this;
    SceneTree::noteChange();
    added.refreshLiveness();
    return added;
}

// Needs a parent. Liveness is left as it was, so a node moved between two live parents gets no
// disable and enable callbacks.
std::unique_ptr<Node> Node::detach() {
    auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    parent_ = nullptr;
    SceneTree::noteChange();
    return self;
}

void Node::setParent(Node& newParent) {
    if (parent_ != &newParent) newParent.addChild(detach());
}

void Node::setSiblingIndex(int index) {
    Node& parent = *parent_;
    std::unique_ptr<Node> self = detach();
    auto& siblings = parent.children_;
    // The index counts the siblings without this node: in A, B, C, moving A to 1 gives B, A, C.
    // `bringToFront` passes 3 there, which is clamped to 2.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
    parent_ = &parent;
    SceneTree::noteChange();
}

void Node::bringToFront() {
    setSiblingIndex(static_cast<int>(parent_->children_.size()));
}

Node* Node::find(std::string_view path) {
    const std::size_t slash = path.find('/');
    Node* first = nearestBelow(*this, path.substr(0, slash));
    // There is no backtracking: for "a/b" only the nearest "a" is searched, even if another one
    // holds a "b".
    return first && slash != std::string_view::npos ? first->find(path.substr(slash + 1)) : first;
}

std::string Node::path() const {
    const std::string above = parent_ ? parent_->path() : "";
    return above.empty() || name.empty() ? above + name : above + "/" + name;
}

void Node::destroy() {
    if (!std::exchange(doomed_, true)) SceneTree::instance().destroyLater(*this);
}

void Node::setActive(bool active) {
    active_ = active;
    refreshLiveness();
}

void Node::refreshLiveness() {
    const bool live = active_ && parent_ && parent_->live_;
    if (live == live_) return;
    // Set before the callbacks and the descent, since both read it through `isActiveInTree` or the
    // parent.
    live_ = live;
    SceneTree::noteChange();

    // The callbacks may add components and reorder children, so neither list is walked in place.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->refreshRunning();
    std::vector<Node*> below;
    below.reserve(children_.size());
    for (const auto& child : children_) below.push_back(child.get());
    for (Node* child : below) child->refreshLiveness();
}

Component& Node::addComponent(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    added.node_ = this;
    SceneTree::noteChange();
    // Attached before it can wake, so a canvas has set its node's frame by the time components
    // run.
    added.onAttach();
    added.refreshRunning();
    return added;
}

}  // namespace ringlight
