// Hit testing, and the delivery of presses, clicks and drags to the controls under the pointer.
#pragma once

#include "engine/scene/component.h"

namespace ringlight {

/// A control. A press goes to the nearest one on or above the node that was hit. Points are in the world.
class PointerHandler : public Component {
public:
    bool takesPointer() const override { return true; }

    virtual void onPointerDown(Vec2) {}
    /// The press is over, however it ended.
    virtual void onPointerUp() {}
    /// Released over the control that was pressed, with no drag between.
    virtual void onClick(Vec2) {}

    /// The nearest control that drags takes over a press once it has moved, and the press is then no click.
    virtual bool drags() const { return false; }
    virtual void onDrag(Vec2 /*from*/, Vec2 /*to*/) {}
    virtual void onWheel(float /*notches*/) {}

    /// Whether a press that it takes still counts for what lies behind it, as a touch on a figure that reacts while
    /// the scene behind her counts the touch too.
    virtual bool sharesPress() const { return false; }
};

namespace PointerRouter {

struct Hit {
    Node* node = nullptr;
    bool interactable = false;
};

/// The frontmost node that takes the pointer at a point of the world.
Hit hitTest(Vec2 world);
/// The same, looking through the controls that share their presses: a press there is one on the scene as well.
Hit hitTestKept(Vec2 world);

/// Delivers this frame's input. The stage calls it.
void route();
/// Ends the press in progress without a click.
void cancel();

}  // namespace PointerRouter

}  // namespace ringlight
