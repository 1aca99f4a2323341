// The simulation behind `physics_2d.h`. Game code does not include this.
#pragma once

#include "engine/physics/physics_2d.h"

class b2Body;

namespace ringlight {

/// Nodes and components hold the truth: each step copies what has changed into Box2D, and the outcome back.
class World2D final : public Object {
public:
    static World2D& instance();

    void add(Collider2D& collider) { members_.push_back({&collider}); }
    void remove(const Collider2D& collider);
    Physics2D::Found sweep(Vec2 origin, float radius, Vec2 travel, Physics2D::Found found) const;

private:
    struct Member {
        Collider2D* collider = nullptr;
        /// The rest is as of the last step that took place.
        Body2D* body = nullptr;
        b2Body* twin = nullptr;
        Collider2D::Shape shape;
        Pose2D pose;
    };
    struct Simulation;

    World2D();
    ~World2D() override;

    void step();
    void makeTwin(Member& member);
    void push(Member& member);
    static void pull(Member& member);

    std::vector<Member> members_;
    std::unique_ptr<Simulation> simulation_;
};

}  // namespace ringlight
