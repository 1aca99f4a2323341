// The base of every component that is drawn, and the list of what is on screen from back to front.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace ringlight {

class Painter;

/// What a node has inherited on the way down the tree.
struct DrawState {
    Affine toWorld;
    /// To be multiplied into the graphic's own colour.
    Color tint;
    /// In world units; nothing is drawn or hit outside it.
    Rect clip;
    /// The node's `pixel()`.
    float pixel = 1 / kPixelsPerUnit;
    int order = 0;
    float depth = 0;
    bool takesPointer = true;
    /// False in a group whose controls still stop a press but do not answer it.
    bool interactable = true;
    bool runsWhileSuspended = false;
};

/// Fields: `color`, and `blocks` (it stops presses within its node's rectangle; false unless set).
class Graphic : public Component {
public:
    Color color;
    bool blocks = false;

    virtual void draw(Painter& painter, const DrawState& state) = 0;

    Tween& fadeTo(float alpha, float seconds);
    Tween& colorTo(Color target, float seconds);

    void fields(Fields& f) override { f("color", color)("blocks", blocks); }
    Graphic* asGraphic() final { return this; }
    bool takesPointer() const override { return blocks; }
};

/// A component on screen: one that is drawn, one that takes the pointer, or both.
struct DrawItem {
    Component* component;
    DrawState state;
};

/// Back to front: by order, then by depth, then as in the tree. Valid until the next call or the frame's end.
const std::vector<DrawItem>& collectDrawList();

}  // namespace ringlight
