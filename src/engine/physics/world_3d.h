// The simulation behind `physics_3d.h`. Game code does not include this.
#pragma once

#include "engine/physics/physics_3d.h"

namespace ringlight {

/// Like the plane's world, it copies what has changed into Bullet before each step, and the outcome back.
class World3D final : public Object {
public:
    static World3D& instance();

    void add(Collider3D& collider);
    void remove(const Collider3D& collider);

private:
    struct Member;
    struct Simulation;

    World3D();
    ~World3D() override;

    void step();
    void makeTwin(Member& member);
    void push(Member& member);
    static void pull(Member& member);

    std::vector<Member> members_;
    std::unique_ptr<Simulation> simulation_;
};

}  // namespace ringlight
