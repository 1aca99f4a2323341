// A convex piece of a textured quad. Cutting quads here, not with the renderer's scissors, keeps them in one batch.
#pragma once

#include <array>
#include <span>

#include "engine/core/geometry.h"

namespace ringlight {

/// The side of a line that `normal` points to.
struct HalfPlane {
    Vec2 point;
    Vec2 normal;

    float depthOf(Vec2 p) const { return glm::dot(p - point, normal); }
};

class Polygon {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    Polygon(const Rect& area, Vec2 uvFrom, Vec2 uvTo);

    std::span<const Corner> corners() const { return {corners_.data(), count_}; }
    bool empty() const { return count_ < 3; }

    void transform(const Affine& affine);
    void keep(const HalfPlane& side);
    void keep(const Rect& area);

private:
    /// Each cut adds at most one corner.
    std::array<Corner, 12> corners_;
    std::size_t count_ = 4;
};

}  // namespace ringlight
