// Components that change a whole subtree at once.
#pragma once

#include "engine/scene/graphic.h"

namespace ringlight {

/// Fades a subtree, or shuts its controls. The three members are its fields.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    /// When false, its controls still stop a press but do not answer it.
    bool interactable = true;
    /// When false, presses go through it.
    bool blocksPointer = true;

    Tween& fadeTo(float target, float seconds);

    void fields(Fields& f) override { f("alpha", alpha)("interactable", interactable)("blocksPointer", blocksPointer); }
    void shade(DrawState& state) const override;
};

/// Nothing below it is drawn or hit outside its node's rectangle.
class Clip : public Component {
public:
    void shade(DrawState& state) const override;
};

}  // namespace ringlight
