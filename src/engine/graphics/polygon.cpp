/*
 * Cuts a convex polygon by one half-plane at a time and carries the texture coordinates along, so
 * that a cut shows less of the picture instead of squeezing it.
 */
#include "engine/graphics/polygon.h"

namespace ringlight {

Polygon::Polygon(const Rect& area, Vec2 uvFrom, Vec2 uvTo) {
    corners_[0] = {area.min, uvFrom};
    corners_[1] = {{area.max.x, area.min.y}, {uvTo.x, uvFrom.y}};
    corners_[2] = {area.max, uvTo};
    corners_[3] = {{area.min.x, area.max.y}, {uvFrom.x, uvTo.y}};
}

void Polygon::transform(const Affine& affine) {
    for (std::size_t i = 0; i < count_; ++i) corners_[i].position = affine * corners_[i].position;
}

void Polygon::keep(const HalfPlane& side) {
    // The result is written over the corners while the edges still need their old ends, hence the
    // copy.
    const auto before = corners_;
    const std::size_t count = count_;
    count_ = 0;
    const auto add = [this](const Corner& corner) {
        if (count_ < corners_.size()) corners_[count_++] = corner;
    };
    for (std::size_t i = 0; i < count; ++i) {
        const Corner& a = before[i];
        const Corner& b = before[(i + 1) % count];
        const float depthA = side.depthOf(a.position);
        const float depthB = side.depthOf(b.position);
        if (depthA >= 0) add(a);
        // A corner exactly on the line gives a product of 0 and is kept by the test above, so it
        // isn't added twice. Depths of 3 and -1 give t = 3 / 4.
        if (depthA * depthB < 0) {
            const float t = depthA / (depthA - depthB);
            add({a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t});
        }
    }
}

void Polygon::keep(const Rect& area) {
    if (std::ranges::all_of(corners(), [&](const Corner& corner) { return area.contains(corner.position); })) return;
    keep(HalfPlane{area.min, {1, 0}});
    keep(HalfPlane{area.min, {0, 1}});
    keep(HalfPlane{area.max, {-1, 0}});
    keep(HalfPlane{area.max, {0, -1}});
}

}  // namespace ringlight
