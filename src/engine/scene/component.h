// A piece of behaviour on a node. This is the one header that a component needs.
#pragma once

#include "engine/core/bus.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/templates/component_type.h"
#include "engine/templates/fields.h"

namespace pugi {
class xml_node;
}

namespace ringlight {

class Graphic;
struct DrawState;

/// A component runs while it is enabled and its node is active in the tree. Its routines stop when it stops running.
class Component : public Object {
public:
    Node& node() const { return *node_; }

    void setActive(bool active) { node_->setActive(active); }
    bool isActive() const { return node_->isActive(); }

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isRunning() const { return running_; }

    /// Lists what a template sets and binds, and what a copy takes over: `f("imgIcon", imgIcon)("speed", speed);`
    virtual void fields(Fields&) {}
    /// Offers a child element of the template; return true if it is this component's data rather than a node.
    virtual bool readElement(const pugi::xml_node&) { return false; }
    /// The fields have been set, by a template or by a copy. Throw here on content that makes no sense.
    virtual void onLoaded() {}

    /// Changes what this node and all below it inherit for drawing and hit testing.
    virtual void shade(DrawState&) const {}
    virtual Graphic* asGraphic() { return nullptr; }
    /// Whether a press inside the node's rectangle ends here instead of going to what lies beneath.
    virtual bool takesPointer() const { return false; }

protected:
    virtual void onAttach() {}
    /// Once, the first time it runs, before `onEnable`. A parent wakes before its children.
    virtual void awake() {}
    virtual void onEnable() {}
    /// Once, before its first update and before it is first drawn.
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    /// After every update, routine and tween of the frame.
    virtual void lateUpdate() {}
    virtual void onFocus(bool /*focused*/) {}
    virtual void onDisable() {}
    /// At the end of the frame in which it was destroyed, if it ever woke.
    virtual void onDestroy() {}

private:
    friend class Node;
    friend class SceneTree;

    void refreshRunning();

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool running_ = false;
    bool awoken_ = false;
    bool started_ = false;
};

}  // namespace ringlight
