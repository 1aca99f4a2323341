/*
 * Works out size, position and transform afresh on each call from the placement and the parents
 * above. A frame ends the climb: its node takes size, transform and pixel from the frame, and its
 * descendants build on those.
 */
#include "engine/scene/node.h"

namespace ringlight {

Vec2 Node::size() const {
    if (frame_) return frame_->frameSize();
    if (anchorMin == anchorMax || !parent_) return sizeDelta;
    // With anchors 0 and 1, a parent 1000 wide and a `sizeDelta` of -40, the width is 960.
    return sizeDelta + (anchorMax - anchorMin) * parent_->size();
}

void Node::setSize(Vec2 size) {
    sizeDelta = anchorMin == anchorMax || !parent_ ? size : size - (anchorMax - anchorMin) * parent_->size();
}

Rect Node::rect() const {
    const Vec2 whole = size();
    return {-pivot * whole, (Vec2{1} - pivot) * whole};
}

void Node::fillParent() {
    anchorMin = position = sizeDelta = Vec2{0};
    anchorMax = scale = Vec2{1};
}

Vec2 Node::anchorPoint() const {
    if (!parent_) return Vec2{0};
    const Vec2 fromParentPivot = glm::mix(anchorMin, anchorMax, pivot) - parent_->pivot;
    // Under a parent 200 wide with a centred pivot, anchors at 0 give -0.5 * 200 = -100. A zero
    // offset skips asking for the parent's size, which may climb the tree.
    return fromParentPivot == Vec2{0} ? fromParentPivot : fromParentPivot * parent_->size();
}

Vec2 Node::localPosition() const {
    return anchorPoint() + position;
}
void Node::setLocalPosition(Vec2 local) {
    position = local - anchorPoint();
}
void Node::setWorldPosition(Vec2 world) {
    setLocalPosition(parent_ ? parent_->toLocal(world) : world);
}

Affine Node::toWorld() const {
    return toWorld(parent_ && !frame_ ? parent_->toWorld() : Affine{});
}

Affine Node::toWorld(const Affine& parentToWorld) const {
    return frame_ ? frame_->frameToWorld() : parentToWorld * Affine::of(localPosition(), angle, scale);
}

bool Node::contains(Vec2 world) const {
    const Affine transform = toWorld();
    // A node scaled to nothing has no inverse, and contains no point.
    return transform.determinant() != 0 && rect().contains(transform.inverse() * world);
}

float Node::pixel() const {
    if (frame_) return 1;
    return parent_ ? parent_->pixel() : 1 / kPixelsPerUnit;
}

}  // namespace ringlight
