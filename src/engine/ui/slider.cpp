#include "engine/ui/slider.h"

namespace ringlight {
namespace {
const ComponentType<Slider> sliderType;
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
