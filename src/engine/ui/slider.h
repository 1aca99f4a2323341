// A value from 0 to 1, set by pressing or dragging along the node's width.
#pragma once

#include "engine/input/pointer_router.h"

namespace ringlight {

/// Fields: `value`; `knob`, anchored at the value; `filled` (optional), stretched from the left edge up to it.
class Slider : public PointerHandler {
public:
    /// Called when the player moves it, not by `setValue`.
    std::function<void(float)> onValueChanged;

    float value() const { return value_; }
    void setValue(float value);

    void fields(Fields& f) override { f("value", value_)("knob", knob_).optional("filled", filled_); }
    void onLoaded() override { setValue(value_); }
    bool drags() const override { return true; }
    void onPointerDown(Vec2 point) override { slideTo(point); }
    void onDrag(Vec2, Vec2 to) override { slideTo(to); }

private:
    void slideTo(Vec2 world);

    float value_ = 1;
    Ref<Node> knob_;
    Ref<Node> filled_;
};

}  // namespace ringlight
