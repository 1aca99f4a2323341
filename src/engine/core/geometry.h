// Points, rectangles and two-dimensional transforms. y points up and angles are in degrees, anticlockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

namespace ringlight {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// The screen that everything is laid out for, and how many of its pixels make one world unit.
inline constexpr Vec2 kDesignSize{1080, 1920};
inline constexpr float kPixelsPerUnit = 100;

/// An upright rectangle. It holds its left and bottom edges but not its right and top ones.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) / 2.0f; }
    /// The point at a fraction of the width and of the height, from the bottom left.
    Vec2 at(Vec2 fraction) const { return min + size() * fraction; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Rect intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

/// Distances inward from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Rect shrink(const Rect& r) const { return {r.min + Vec2{left, bottom}, r.max - Vec2{right, top}}; }
};

/// Maps points of one space into another: the images of the two axes and of the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    /// Scales, then turns, then moves.
    static Affine of(Vec2 position, float degrees = 0, Vec2 scale = Vec2{1}) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float c = std::cos(glm::radians(degrees));
        const float s = std::sin(glm::radians(degrees));
        return {Vec2{c, s} * scale.x, Vec2{-s, c} * scale.y, position};
    }

    Vec2 direction(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 operator*(Vec2 p) const { return direction(p) + origin; }
    Affine operator*(const Affine& inner) const {
        return {direction(inner.x), direction(inner.y), *this * inner.origin};
    }

    float determinant() const { return x.x * y.y - x.y * y.x; }
    Vec2 scale() const { return {glm::length(x), glm::length(y)}; }
    float angle() const { return glm::degrees(std::atan2(x.y, x.x)); }

    /// A transform that has been scaled to nothing has no inverse; it gives one that maps everything to the origin.
    Affine inverse() const {
        const float d = determinant();
        if (d == 0) return {Vec2{0}, Vec2{0}, Vec2{0}};
        Affine result{Vec2{y.y, -x.y} / d, Vec2{-y.x, x.x} / d, Vec2{0}};
        result.origin = -result.direction(origin);
        return result;
    }

    /// The upright rectangle around the image of `r`.
    Rect bounds(const Rect& r) const {
        const Vec2 half = r.size() / 2.0f;
        return Rect::around(*this * r.center(), (glm::abs(x) * half.x + glm::abs(y) * half.y) * 2.0f);
    }
};

}  // namespace ringlight
