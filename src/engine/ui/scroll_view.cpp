#include "engine/ui/scroll_view.h"

#include "engine/scene/graphic.h"
#include "engine/ui/layout.h"

namespace ringlight {
namespace {

constexpr float kGlideDecayPerSecond = 3;
constexpr float kSpringBackPerSecond = 14;
/// How much of a drag takes effect beyond the ends.
constexpr float kOvershootGive = 0.35f;
/// How much of the flick's speed comes from the latest frame; the rest evens out a shaky finger.
constexpr float kFlickResponse = 0.4f;
constexpr float kStillSpeed = 10;
constexpr float kPixelsPerNotch = 140;

const ComponentType<ScrollView> scrollViewType;

}  // namespace

float ScrollView::maxOffset() const {
    return std::max(0.0f, content_->size().y - node().size().y);
}

void ScrollView::setOffset(float offset) {
    Layout::arrangeNow(*content_);
    offset_ = std::clamp(offset, 0.0f, maxOffset());
    velocity_ = 0;
    placeContent();
}

float ScrollView::offsetCentering(const Node& item) const {
    Layout::arrangeNow(*content_);
    // Summed up from local positions: a popup that is still scaled to nothing has no usable world transform.
    float height = item.rect().center().y;
    for (const Node* step = &item; step && step != content_.get(); step = step->parent()) {
        height += step->localPosition().y;
    }
    return std::clamp(content_->rect().max.y - height - node().size().y / 2, 0.0f, maxOffset());
}

void ScrollView::shade(DrawState& state) const {
    state.clip = state.clip.intersection(state.toWorld.bounds(node().rect()));
}

void ScrollView::onPointerDown(Vec2) {
    held_ = true;
    velocity_ = 0;
}

void ScrollView::onDrag(Vec2 from, Vec2 to) {
    const float moved = (node().toLocal(to).y - node().toLocal(from).y) * (overshoot() == 0 ? 1 : kOvershootGive);
    offset_ += moved;
    if (Time::unscaledDelta() > 0) velocity_ = glm::mix(velocity_, moved / Time::unscaledDelta(), kFlickResponse);
}

void ScrollView::onWheel(float notches) {
    setOffset(offset_ - notches * kPixelsPerNotch);
}

void ScrollView::lateUpdate() {
    if (!held_) glide(Time::unscaledDelta());
    placeContent();
}

void ScrollView::glide(float seconds) {
    offset_ += velocity_ * seconds;
    const float beyond = overshoot();
    velocity_ *= std::exp(-seconds * (beyond == 0 ? kGlideDecayPerSecond : 2 * kSpringBackPerSecond));
    if (std::abs(velocity_) < kStillSpeed) velocity_ = 0;
    offset_ -= std::abs(beyond) < 1 ? beyond : beyond * (1 - std::exp(-seconds * kSpringBackPerSecond));
}

void ScrollView::placeContent() {
    content_->setLocalPosition({content_->localPosition().x, node().rect().max.y + offset_ - content_->rect().max.y});
}

}  // namespace ringlight
