/*
 * Gives the plane's colliders and bodies their geometry, read afresh from their nodes, and answers
 * queries about them. A collider belongs to the shared `World2D` while it is enabled. Each query
 * ends as one circle sweep there: a point is a circle of radius 0, and an overlap is a cast that
 * does not travel.
 */
#include "engine/physics/physics_2d.h"

#include "engine/physics/world_2d.h"
#include "engine/scene/graphic.h"

namespace ringlight {
namespace {
const ComponentType<BoxCollider2D, CircleCollider2D, Body2D> types;
}

void Collider2D::fields(Fields& f) {
    Collider::fields(f);
    f("offset", offset);
}

Collider2D::Shape Collider2D::shape() const {
    const Affine toWorld = node().toWorld();
    const Vec2 scale = toWorld.scale();
    // The angle is that of the x axis, so in a mirrored node it is y that runs backwards.
    const Vec2 mirror{1, toWorld.determinant() < 0 ? -1 : 1};
    const Shape plain = unscaledShape();
    // A radius takes the larger scale, so 0.5 at scale (2, 3) becomes 1.5 and the circle stays
    // round.
    return {plain.center * scale * mirror, plain.halfSize * scale, plain.radius * std::max(scale.x, scale.y)};
}

void Collider2D::onEnable() {
    World2D::instance().add(*this);
}

void Collider2D::onDisable() {
    World2D::instance().remove(*this);
}

void BoxCollider2D::fields(Fields& f) {
    Collider2D::fields(f);
    f("box", box);
}

Collider2D::Shape BoxCollider2D::unscaledShape() const {
    const Rect area = box == Vec2{0} ? node().rect() : Rect::around({}, box);
    return {.center = area.center() + offset, .halfSize = area.size() / 2.0f};
}

void CircleCollider2D::fields(Fields& f) {
    Collider2D::fields(f);
    f("radius", radius);
}

Pose2D Pose2D::of(const Node& node) {
    const Affine toWorld = node.toWorld();
    return {toWorld.origin, toWorld.angle()};
}

Pose2D Pose2D::towards(const Pose2D& other, float share) const {
    // Turns the short way: from 350 to 10 degrees the difference of -340 becomes 20, so half way
    // is 360.
    return {glm::mix(position, other.position, share), angle + std::remainder(other.angle - angle, 360.0f) * share};
}

void Body2D::shade(DrawState& state) const {
    const Pose2D now = Pose2D::of(node());
    const Pose2D drawn = trail_.drawn(now);
    // Read from the right: after the node's own transform, the pivot goes to the origin, turns by
    // the difference in angle and is set down at the drawn place. The scale is kept.
    state.toWorld = Affine::of(drawn.position, drawn.angle - now.angle) * Affine::of(-now.position) * state.toWorld;
}

namespace Physics2D {

Found overlapPoint(Vec2 point, Found found) {
    return overlapCircle(point, 0, found);
}

Found overlapCircle(Vec2 center, float radius, Found found) {
    return circleCast(center, radius, {}, found);
}

Found raycast(Vec2 origin, Vec2 direction, Found found, float distance) {
    return circleCast(origin, 0, direction, found, distance);
}

Found circleCast(Vec2 origin, float radius, Vec2 direction, Found found, float distance) {
    // A zero direction cannot be normalized, so it is passed on as no travel.
    const Vec2 travel = direction == Vec2{0} ? direction : glm::normalize(direction) * std::min(distance, kFarthest);
    return World2D::instance().sweep(origin, radius, travel, found);
}

}  // namespace Physics2D

}  // namespace ringlight
