/*
 * Describes colliders and bodies in space to Bullet and converts their poses. Enabled colliders
 * belong to the shared `World3D`, which gets a Bullet shape from each through `makeShape`. A node
 * has a flat position and a depth, so a pose joins those two with the rotation that the body
 * keeps.
 */
#include "engine/physics/physics_3d.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/world_3d.h"

namespace ringlight {
namespace {
const ComponentType<BoxCollider3D, SphereCollider3D, CylinderCollider3D, Body3D> types;
}

void Collider3D::fields(Fields& f) {
    Collider::fields(f);
    f("offset", offset);
}

void Collider3D::onEnable() {
    World3D::instance().add(*this);
}

void Collider3D::onDisable() {
    World3D::instance().remove(*this);
}

void BoxCollider3D::fields(Fields& f) {
    Collider3D::fields(f);
    f("box", box);
}

std::unique_ptr<btCollisionShape> BoxCollider3D::makeShape() const {
    // Bullet takes half sizes, measured from the middle.
    return std::make_unique<btBoxShape>(btVector3(box.x, box.y, box.z) / 2);
}

void SphereCollider3D::fields(Fields& f) {
    Collider3D::fields(f);
    f("radius", radius);
}

std::unique_ptr<btCollisionShape> SphereCollider3D::makeShape() const {
    return std::make_unique<btSphereShape>(radius);
}

void CylinderCollider3D::fields(Fields& f) {
    Collider3D::fields(f);
    f("radius", radius)("height", height);
}

std::unique_ptr<btCollisionShape> CylinderCollider3D::makeShape() const {
    return std::make_unique<btCylinderShape>(btVector3(radius, height / 2, radius));
}

Pose3D Pose3D::of(const Node& node) {
    const auto* body = node.get<Body3D>();
    // Without a body nothing holds a rotation, so the pose is upright.
    return {{node.worldPosition(), worldDepth(node)}, body ? body->rotation : kUpright};
}

Vec3 Pose3D::eulerAngles() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0];
    const Vec3 up = axes[1];
    const Vec3 ahead = axes[2];
    // Rounding can leave the sine just outside -1 to 1, where `asin` has no answer, hence the
    // clamp.
    return glm::degrees(
        Vec3{std::asin(std::clamp(-ahead.y, -1.0f, 1.0f)), std::atan2(ahead.x, ahead.z), std::atan2(right.y, up.y)});
}

Pose3D Pose3D::towards(const Pose3D& other, float share) const {
    return {glm::mix(position, other.position, share), glm::slerp(rotation, other.rotation, share)};
}

// Sets both parts of the place: x and y go to the node's position, z to its depth.
void Body3D::setLocalPosition(Vec3 local) {
    node().setLocalPosition(local);
    node().depth = local.z;
}

}  // namespace ringlight
