// A place in the one tree that holds the world and the interface: it has a name, a rectangle, children and components.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace ringlight {

class Component;

/// Where a node lies in its parent. Units are design pixels below a canvas and world units elsewhere.
struct Placement {
    /// Of the pivot, from the anchor: the "anchored position". With centred anchors it is the local position.
    Vec2 position{0};
    /// z. Depths add up down the tree, and among nodes of one order the lowest is drawn in front.
    float depth = 0;
    Vec2 scale{1};
    float angle = 0;

    /// The size, over and above the part of the parent that the anchors span.
    Vec2 sizeDelta{0};
    Vec2 pivot{0.5f};
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};

    /// The drawing order of this node and all below it; without one it has its parent's.
    std::optional<int> order;
    /// Keeps this node and all below it updating and taking input while the game is suspended.
    bool runsWhileSuspended = false;
};

/// Gives a node a place and size of its own, whatever its parent's are, and design pixels as its unit.
class NodeFrame {
public:
    virtual Affine frameToWorld() const = 0;
    virtual Vec2 frameSize() const = 0;

protected:
    ~NodeFrame() = default;
};

class Node final : public Object, public Placement {
public:
    explicit Node(std::string nodeName = "");
    ~Node() override;

    std::string name;
    /// The names of the fields that bind this node, where they differ from its own.
    std::vector<std::string> aliases;
    bool answersTo(std::string_view wanted) const;

    // The tree.

    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    Node& addChild(std::string childName);
    Node& addChild(std::unique_ptr<Node> child);
    /// Keeps the placement, not the place in the world. Does nothing if that is the parent already.
    void setParent(Node& newParent);
    /// Later siblings are drawn in front. The index is held within the siblings' range.
    void setSiblingIndex(int index);
    void bringToFront();
    /// Names joined by "/", each the nearest match somewhere below the one before; none if there is no such node.
    Node* find(std::string_view path);
    std::string path() const;

    /// The node goes at the end of the frame, with all below it.
    void destroy();
    bool isDoomed() const { return doomed_; }

    void setActive(bool active);
    /// The node's own flag, whatever its parents' are.
    bool isActive() const { return active_; }
    bool isActiveInTree() const { return live_; }

    // Components.

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    Component& addComponent(std::unique_ptr<Component> component);
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        return static_cast<T&>(addComponent(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }
    /// The first component that is a T, or none.
    template <class T>
    T* get() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    /// The nearest T on this node or above it.
    template <class T>
    T* getInParents() const {
        T* found = get<T>();
        return found || !parent_ ? found : parent_->getInParents<T>();
    }

    // Geometry.

    Vec2 size() const;
    void setSize(Vec2 size);
    /// The node's rectangle in its own space, whose origin is the pivot.
    Rect rect() const;
    /// Makes the node follow its parent's whole rectangle.
    void fillParent();
    void setScale(float uniform) { scale = Vec2{uniform}; }
    /// Of the pivot, from the parent's pivot.
    Vec2 localPosition() const;
    void setLocalPosition(Vec2 local);
    Vec2 worldPosition() const { return toWorld().origin; }
    void setWorldPosition(Vec2 world);
    Affine toWorld() const;
    /// The same for a walk down the tree that knows the parent's already.
    Affine toWorld(const Affine& parentToWorld) const;
    Vec2 toLocal(Vec2 world) const { return toWorld().inverse() * world; }
    bool contains(Vec2 world) const;
    /// The length of one design pixel in this node's units: 1 in a canvas, a hundredth in the world.
    float pixel() const;
    const NodeFrame* frame() const { return frame_; }
    void setFrame(const NodeFrame* frame) { frame_ = frame; }

    // Tweens. The moves change `position`.

    Tween& moveTo(Vec2 target, float seconds);
    Tween& moveToX(float x, float seconds);
    Tween& moveToY(float y, float seconds);
    Tween& moveToWorld(Vec2 world, float seconds);
    Tween& scaleTo(float uniform, float seconds);
    Tween& scaleTo(Vec2 target, float seconds);
    Tween& rotateTo(float degrees, float seconds);
    Tween& sizeTo(Vec2 target, float seconds);
    /// Rocks by up to `strength` degrees, `vibrato` times a second, dying away. `randomness` (0 to 180) unevens it.
    Tween& shakeRotation(float seconds, float strength, int vibrato = 10, float randomness = 90);

private:
    friend class SceneTree;

    Vec2 anchorPoint() const;
    std::unique_ptr<Node> detach();
    void refreshLiveness();

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<Node>> children_;
    const NodeFrame* frame_ = nullptr;
    bool active_ = true;
    bool live_ = false;
    bool doomed_ = false;
};

}  // namespace ringlight
