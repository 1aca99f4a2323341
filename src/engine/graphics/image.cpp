/*
 * Shows a sprite or a plain rectangle, whole or in part. A partial fill is expressed as
 * half-planes that cut the area, and the painter is called once for each convex piece. Apart from
 * drawing, followSprite keeps the node's size in line with its sprite, for as long as the node
 * still has the size last taken from one.
 */
#include "engine/graphics/image.h"

#include "engine/graphics/painter.h"

namespace ringlight {
namespace {

const ComponentType<Image> imageType;

Rect fitted(const Rect& area, Vec2 size, Vec2 pivot) {
    // The smaller ratio decides. A 50 by 50 sprite in a 200 by 100 area has ratios 4 and 2, so it
    // shows at 100 by 100, and the pivot divides the 100 left over in width.
    const Vec2 ratio = area.size() / size;
    const Vec2 shown = size * std::min(ratio.x, ratio.y);
    const Vec2 corner = area.min + (area.size() - shown) * pivot;
    return {corner, corner + shown};
}

/// Calls `paint` with the cuts of each convex piece of what is filled.
template <class Paint>
void forEachFilledPiece(const Rect& area, float amount, FillFrom from, Paint paint) {
    using Cuts = std::initializer_list<HalfPlane>;
    if (amount >= 1) return paint(Cuts{});
    // A half-plane is a point on its edge and a direction towards the side that is kept.
    switch (from) {
        case FillFrom::Left: return paint(Cuts{{area.at({amount, 0}), {-1, 0}}});
        case FillFrom::Right: return paint(Cuts{{area.at({1 - amount, 0}), {1, 0}}});
        case FillFrom::Bottom: return paint(Cuts{{area.at({0, amount}), {0, -1}}});
        case FillFrom::Top: return paint(Cuts{{area.at({0, 1 - amount}), {0, 1}}});
        case FillFrom::Radial: break;
    }
    const float angle = glm::radians(360 * amount);
    // The hand turns clockwise from the top, and this keeps the side it has swept. At 0.25 it
    // points right and what lies above it is kept, which with the right half leaves the upper
    // right quarter.
    const HalfPlane behindHand{area.center(), {-std::cos(angle), std::sin(angle)}};
    const HalfPlane rightHalf{area.center(), {1, 0}};
    if (amount <= 0.5f) return paint(Cuts{rightHalf, behindHand});
    // Past half a turn the swept shape is no longer convex, so the whole right half is painted
    // first, then the swept part of the left.
    paint(Cuts{rightHalf});
    paint(Cuts{{area.center(), {-1, 0}}, behindHand});
}

}  // namespace

void parseValue(std::string_view text, FillFrom& value) {
    parseEnum(text, value, {"left", "right", "bottom", "top", "radial"});
}

void Image::fields(Fields& f) {
    Graphic::fields(f);
    f("sprite", sprite_)("fit", fit)("flipX", flipX)("additive", additive)("fill", fill)("fillFrom", fillFrom)("hang",
                                                                                                               hang);
    f.copied(takenSize_);
}

void Image::setSprite(const Sprite* sprite) {
    sprite_ = sprite;
    followSprite();
}

void Image::setNativeSize() {
    if (sprite_) node().setSize(sprite_->size * node().pixel());
}

void Image::followSprite() {
    if (!sprite_) return;
    Node& owner = node();
    if (hang && sprite_->size.x > 0 && sprite_->size.y > 0) owner.pivot = sprite_->origin / sprite_->size;
    // Only where the anchors coincide is `sizeDelta` the size itself; a stretched axis is left
    // alone.
    const glm::bvec2 free = glm::equal(owner.anchorMin, owner.anchorMax);
    // `takenSize_` starts at zero, so a node without a size passes. One that took 64 by 32 and was
    // then made 80 wide keeps its own from then on. The pivot above is set either way.
    if (glm::any(free && glm::notEqual(owner.sizeDelta, takenSize_))) return;
    takenSize_ = sprite_->size * owner.pixel();
    owner.sizeDelta = glm::mix(owner.sizeDelta, takenSize_, free);
}

void Image::setFill(float amount) {
    // Written so that a NaN becomes 0.
    fill = amount > 0 ? std::min(amount, 1.0f) : 0;
}

Tween& Image::fillTo(float amount, float seconds) {
    return Tween::start(
        *this, [this] { return fill; }, [this](Tween::Value value) { setFill(value.number()); }, amount, seconds);
}

void Image::draw(Painter& painter, const DrawState& state) {
    const Rect rect = node().rect();
    if (!(fill > 0) || rect.empty()) return;
    // The area is measured in drawing pixels, and `toWorld` below scales it back: with a pixel of
    // 2, a width of 200 becomes 100.
    Rect area{rect.min / state.pixel, rect.max / state.pixel};
    if (sprite_ && fit) area = fitted(area, sprite_->size, node().pivot);

    Affine toWorld = state.toWorld * Affine::of({}, 0, Vec2{state.pixel});
    // Mirrors about the middle of the area, so that it covers the same place: in an area from 10
    // to 30, x = 10 goes to 30.
    if (flipX) toWorld = toWorld * Affine::of({area.min.x + area.max.x, 0}, 0, {-1, 1});
    const Color shown = color * state.tint;
    const Blend blend = additive ? Blend::Additive : Blend::Normal;
    forEachFilledPiece(area, fill, fillFrom, [&](std::span<const HalfPlane> cuts) {
        if (sprite_) {
            painter.draw(*sprite_, toWorld, area, shown, blend, cuts);
        } else {
            painter.fill(toWorld, area, shown, blend, cuts);
        }
    });
}

}  // namespace ringlight
