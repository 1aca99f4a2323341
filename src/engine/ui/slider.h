// A value from 0 to 1, set by pressing or dragging along the node's width.
#pragma once

#include "engine/input/pointer_router.h"

namespace ringlight {

/// Fields: `value`; `knob`, anchored at the value; `filled` (optional), stretched from the left edge up to it.
/// The knob takes presses over all of itself, also where it stands past the ends of the track, and is then dragged
/// from where it was taken; a press elsewhere on the track moves it there.
class Slider : public PointerHandler {
public:
    /// Called when the player moves it, not by `setValue`.
    std::function<void(float)> onValueChanged;

    float value() const { return value_; }
    void setValue(float value);

    void fields(Fields& f) override { f("value", value_)("knob", knob_).optional("filled", filled_); }
    void onLoaded() override;
    bool drags() const override { return true; }
    void onPointerDown(Vec2 point) override;
    void onDrag(Vec2, Vec2 to) override { slideTo(to + grip_); }

private:
    void slideTo(Vec2 world);

    float value_ = 1;
    /// From the pointer to the knob's centre, while the knob is held.
    Vec2 grip_{0};
    Ref<Node> knob_;
    Ref<Node> filled_;
};

}  // namespace ringlight
