#include "engine/ui/slider.h"

#include "engine/scene/graphic.h"

namespace ringlight {
namespace {
const ComponentType<Slider> sliderType;
}

void Slider::onLoaded() {
    // A press on the knob finds the slider above it; at either end half the knob lies outside the track.
    if (Graphic* look = knob_->get<Graphic>()) look->blocks = true;
    setValue(value_);
}

void Slider::onPointerDown(Vec2 point) {
    const bool onKnob = knob_->rect().contains(knob_->toLocal(point));
    grip_ = onKnob ? knob_->worldPosition() - point : Vec2{0};
    if (!onKnob) slideTo(point);
}

void Slider::setValue(float value) {
    value_ = std::clamp(value, 0.0f, 1.0f);
    knob_->anchorMin.x = knob_->anchorMax.x = value_;
    if (filled_) filled_->anchorMax.x = value_;
}

void Slider::slideTo(Vec2 world) {
    const Node& track = *knob_->parent();
    const float before = value_;
    setValue((track.toLocal(world).x - track.rect().min.x) / track.size().x);
    if (value_ != before && onValueChanged) onValueChanged(value_);
}

}  // namespace ringlight
