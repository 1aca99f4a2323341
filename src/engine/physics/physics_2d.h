// Colliders and bodies in the plane, and asking what lies where.
#pragma once

#include <span>

#include "engine/physics/rigid_body.h"

namespace ringlight {

/// Follows its node's place, angle and scale. Without a body it stands firm. Lengths are in the node's units.
/// Fields: `offset`, and those of `Collider`.
class Collider2D : public Collider {
public:
    /// In world units, along the node's own axes and from its pivot. A circle has no `halfSize`, a box no `radius`.
    struct Shape {
        Vec2 center{0};
        Vec2 halfSize{0};
        float radius = 0;
    };

    Vec2 offset{0};

    Shape shape() const;
    void fields(Fields& f) override;

private:
    virtual Shape unscaledShape() const = 0;
    void onEnable() final;
    void onDisable() final;
};

/// Fields: `box="w h"`; without it the box is the node's rectangle.
class BoxCollider2D final : public Collider2D {
public:
    Vec2 box{0};

    void fields(Fields& f) override;

private:
    Shape unscaledShape() const override;
};

/// Fields: `radius`.
class CircleCollider2D final : public Collider2D {
public:
    float radius = 0.5f;

    void fields(Fields& f) override;

private:
    Shape unscaledShape() const override { return {.center = offset, .radius = radius}; }
};

/// A node's place and angle in the world.
struct Pose2D {
    Vec2 position{0};
    float angle = 0;

    static Pose2D of(const Node& node);
    Pose2D towards(const Pose2D& other, float share) const;
    bool operator==(const Pose2D&) const = default;
};

/// Its node holds the pose of the last step, and is drawn smoothly between steps.
class Body2D final : public RigidBody {
public:
    Vec2 velocity{0};
    /// Degrees a second.
    float angularVelocity = 0;

    void shade(DrawState& state) const override;

private:
    // The world is made once and never destroyed, so its destructor is private.
    friend class World2D;  // NOLINT(cppcoreguidelines-virtual-class-destructor)

    void onDisable() override { trail_.forget(); }
    void lateUpdate() override { trail_.forgetIfMoved(Pose2D::of(node())); }

    StepTrail<Pose2D> trail_;
};

/// Each query sees the running colliders where their nodes are now. It fills the start of `found` and returns that
/// part: first what is met first, then what lies in front, then what has its middle nearest.
namespace Physics2D {

using Found = std::span<Ref<Collider2D>>;
inline constexpr float kFarthest = 1000;

Found overlapPoint(Vec2 point, Found found);
Found overlapCircle(Vec2 center, float radius, Found found);
/// With a zero direction, a cast finds what lies at its origin.
Found raycast(Vec2 origin, Vec2 direction, Found found, float distance = kFarthest);
Found circleCast(Vec2 origin, float radius, Vec2 direction, Found found, float distance = kFarthest);

}  // namespace Physics2D

}  // namespace ringlight
