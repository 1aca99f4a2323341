// Colliders and bodies in space. A node's depth is its z; lengths are in world units, whatever the node's scale.
#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/rigid_body.h"

class btCollisionShape;

namespace ringlight {

/// Follows its node's place. Without a body it stands firm and upright.
/// Fields: `offset` (of its middle, which is a body's centre of mass), and those of `Collider`.
class Collider3D : public Collider {
public:
    Vec3 offset{0};

    void fields(Fields& f) override;

private:
    // The world is made once and never destroyed, so its destructor is private.
    friend class World3D;  // NOLINT(cppcoreguidelines-virtual-class-destructor)

    virtual std::unique_ptr<btCollisionShape> makeShape() const = 0;
    void onEnable() final;
    void onDisable() final;
};

/// Fields: `box="w h d"`.
class BoxCollider3D final : public Collider3D {
public:
    Vec3 box{1};

    void fields(Fields& f) override;

private:
    std::unique_ptr<btCollisionShape> makeShape() const override;
};

/// Fields: `radius`.
class SphereCollider3D final : public Collider3D {
public:
    float radius = 0.5f;

    void fields(Fields& f) override;

private:
    std::unique_ptr<btCollisionShape> makeShape() const override;
};

/// Stands along y. Fields: `radius`, `height`.
class CylinderCollider3D final : public Collider3D {
public:
    float radius = 0.5f;
    float height = 1;

    void fields(Fields& f) override;

private:
    std::unique_ptr<btCollisionShape> makeShape() const override;
};

/// A place and a rotation in the world.
struct Pose3D {
    static constexpr glm::quat kUpright{1, 0, 0, 0};

    Vec3 position{0};
    glm::quat rotation = kUpright;

    static Pose3D of(const Node& node);
    /// Degrees from -180 to 180, turned about z first, then x, then y: so z is the sideways lean, whatever the heading.
    Vec3 eulerAngles() const;
    Pose3D towards(const Pose3D& other, float share) const;
    bool operator==(const Pose3D&) const = default;
};

/// Nothing in space is drawn by itself: a flat view follows `drawnPose`.
class Body3D final : public RigidBody {
public:
    Vec3 velocity{0};
    /// Degrees a second about each axis.
    Vec3 angularVelocity{0};
    glm::quat rotation = Pose3D::kUpright;

    void setLocalPosition(Vec3 local);
    /// As of the last step.
    Pose3D pose() const { return Pose3D::of(node()); }
    /// Between the last two steps, for smooth drawing.
    Pose3D drawnPose() const { return trail_.drawn(pose()); }

private:
    friend class World3D;

    void onDisable() override { trail_.forget(); }
    void lateUpdate() override { trail_.forgetIfMoved(pose()); }

    StepTrail<Pose3D> trail_;
};

}  // namespace ringlight
