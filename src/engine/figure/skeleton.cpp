#include "engine/figure/skeleton.h"

namespace ringlight {
namespace {

constexpr float kSwayStiffness = 150;
constexpr float kSwayDamping = 9;
constexpr float kSwayStepSeconds = 1.0f / 120;
constexpr float kLongestSwaySeconds = 0.25f;
/// How far a loose part hangs straight down rather than tilting with its parent.
constexpr float kDroop = 0.6f;
/// Hair and cloth stretch less than they swing.
constexpr Vec2 kSwayGive{1, 0.5f};

Vec2 perpendicular(Vec2 v) {
    return {-v.y, v.x};
}

Vec2 unit(Vec2 v) {
    return v == Vec2{0} ? Vec2{0, -1} : glm::normalize(v);
}

/// Lays a part that hangs `length` below its joint from one point to another. A negative width mirrors it.
Affine span(Vec2 from, Vec2 to, float length, float width) {
    return {perpendicular(unit(to - from)) * width, (from - to) / length, from};
}

}  // namespace

Vec2 localScale(const Rig& rig, const Pose& pose, int bone) {
    return Vec2{pose[rig.channel(bone, BoneChannel::ScaleX)], pose[rig.channel(bone, BoneChannel::ScaleY)]} *
           rig.bones[bone].scale;
}

void Skeleton::place(const Rig& rig, const Pose& pose, float elapsed) {
    if (bones_.size() != rig.bones.size()) {
        bones_.assign(rig.bones.size(), {});
        elapsed = INFINITY;
    }
    const auto value = [&](int bone, BoneChannel which) { return pose[rig.channel(bone, which)]; };
    for (int i = 0; i < std::ssize(bones_); ++i) {
        const Bone& bone = rig.bones[i];
        Vec2 position = bone.position + Vec2{value(i, BoneChannel::X), value(i, BoneChannel::Y)};
        Affine parent;
        if (bone.parent != Bone::kNone) {
            parent = bones_[bone.parent].joint;
            position.y *= value(bone.parent, BoneChannel::Length);
        }
        if (bone.mirrored) parent.x = -parent.x;

        Placed& placed = bones_[i];
        placed.joint =
            parent * Affine::of(position, bone.angle + value(i, BoneChannel::Angle), localScale(rig, pose, i));
        placed.drawn = placed.joint;
        placed.drawn.y *= value(i, BoneChannel::Length);
        if (bone.reach != Bone::kNone) reach(rig, pose, i);
        if (bone.sway > 0) sway(bone, placed, elapsed);
    }
}

// The joint between the two bones bends sideways only as far as the pose says. The rest of the bend points at the
// viewer, and shows as the bones growing shorter.
void Skeleton::reach(const Rig& rig, const Pose& pose, int index) {
    const Bone& bone = rig.bones[index];
    Placed& upper = bones_[bone.parent];
    Placed& lower = bones_[index];
    const Vec2 start = upper.joint.origin;
    const Vec2 end = bones_[bone.reach].joint.origin;
    const float upperLength = -bone.position.y;
    const float a = upperLength * pose[rig.channel(bone.parent, BoneChannel::Length)];
    const float b = bone.length * pose[rig.channel(index, BoneChannel::Length)];
    const float distance = std::max(glm::distance(start, end), 1.0f);

    const float along = distance >= a + b ? distance * a / (a + b)
                                          : std::clamp((a * a - b * b + distance * distance) / (2 * distance), 0.0f, a);
    const float aside = std::sqrt(std::max(a * a - along * along, 0.0f)) * pose[rig.channel(index, BoneChannel::Bend)];
    const float width = std::copysign(glm::length(upper.joint.x), upper.joint.determinant());
    const Vec2 direction = unit(end - start);
    const Vec2 middle = start + direction * along + perpendicular(direction) * aside * width;

    upper.drawn = span(start, middle, upperLength, width);
    lower.drawn = span(middle, end, bone.length, width);
    lower.joint = lower.drawn;
}

// The tip is a weight on a spring. The part is sheared towards it, not turned, so that its top stays where it is worn.
void Skeleton::sway(const Bone& bone, Placed& placed, float elapsed) {
    const Vec2 rigid = placed.drawn * Vec2{0, -bone.length};
    const Vec2 hanging = placed.drawn.origin - Vec2{0, glm::distance(rigid, placed.drawn.origin)};
    const Vec2 goal = glm::mix(rigid, hanging, kDroop);
    if (elapsed > kLongestSwaySeconds) {
        placed.tip = goal;
        placed.tipVelocity = Vec2{0};
        elapsed = 0;
    }
    for (; elapsed > 0; elapsed -= kSwayStepSeconds) {
        const float step = std::min(elapsed, kSwayStepSeconds);
        placed.tipVelocity += ((goal - placed.tip) * kSwayStiffness - placed.tipVelocity * kSwayDamping) * step;
        placed.tip += placed.tipVelocity * step;
    }
    const Vec2 behind = glm::tanh((placed.tip - rigid) / bone.sway) * bone.sway * kSwayGive;
    placed.drawn.y -= behind / bone.length;
}

}  // namespace ringlight
