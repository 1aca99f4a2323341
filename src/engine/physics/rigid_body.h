// What the bodies and colliders of the plane and of space have in common.
#pragma once

#include "engine/scene/component.h"

namespace ringlight {

/// World units a second squared, along y.
inline constexpr float kGravity = -9.81f;

/// Fields: `friction`, `bounce` (0 to 1), and `trigger` (bodies notice it but pass through).
class Collider : public Component {
public:
    float friction = 0.6f;
    float bounce = 0;
    bool trigger = false;

    void fields(Fields& f) override { f("friction", friction)("bounce", bounce)("trigger", trigger); }
};

/// Lets the simulation move its node, which must have a collider. The game may move the node too, at any time.
/// Fields: `mass`, `drag`, `angularDrag`, `gravityScale`.
class RigidBody : public Component {
public:
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    float gravityScale = 1;

    /// Called when the body begins to touch another node. The step is over by then, so it may change anything.
    std::function<void(Node& other)> onContact;

    void fields(Fields& f) override;
    void onLoaded() override;
};

/// The contacts that began during a step.
class ContactQueue {
public:
    void add(Node& first, Node& second) { pairs_.emplace_back(first, second); }
    /// Tells both sides, but no body that an earlier call has disabled.
    void deliver();

private:
    std::vector<std::pair<Ref<Node>, Ref<Node>>> pairs_;
};

/// A body's poses after the last two steps, so that it can be drawn between them. `Pose` has `towards(other, share)`.
template <class Pose>
class StepTrail {
public:
    void record(const Pose& pose) {
        before_ = after_.value_or(pose);
        after_ = pose;
    }
    void forget() { after_.reset(); }
    /// A body that was put somewhere else between steps jumps there.
    void forgetIfMoved(const Pose& now) {
        if (after_ != now) forget();
    }
    Pose drawn(const Pose& now) const { return after_ == now ? before_.towards(now, Time::fixedFraction()) : now; }

private:
    Pose before_;
    std::optional<Pose> after_;
};

/// A node's z in the world.
float worldDepth(const Node& node);

}  // namespace ringlight
