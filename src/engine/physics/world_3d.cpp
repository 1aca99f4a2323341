/*
 * Runs the simulation in space, with a Bullet body, the twin, for each enabled collider. A fixed
 * step pushes changed poses and speeds to the twins, moves them in substeps, pulls the outcome
 * back into nodes and bodies, and then tells of contacts. Bullet does not own what it is given:
 * the members own shapes and twins, so a twin must leave Bullet's world before it is freed.
 */
#include "engine/physics/world_3d.h"

#include <btBulletDynamicsCommon.h>

#include <set>

#include "engine/scene/stage.h"

namespace ringlight {
namespace {

/// With fewer, a fast ball is deep inside a pin before they meet.
constexpr int kSubsteps = 4;
/// Bullet keeps points that are merely near; closer than this, two things touch.
constexpr float kTouchingGap = 0.005f;
/// Bullet's own thresholds would put a pin to sleep while it is still slowly tipping over.
constexpr float kSleepingSpeed = 0.1f;

btVector3 toBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

Vec3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

// A twin's origin is the collider's middle, and the offset turns with the body. `pull` undoes
// this.
btTransform centerOf(const Pose3D& pose, Vec3 offset) {
    const glm::quat& q = pose.rotation;
    return btTransform({q.x, q.y, q.z, q.w}, toBullet(pose.position + q * offset));
}

bool touches(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        if (manifold.getContactPoint(i).getDistance() < kTouchingGap) return true;
    }
    return false;
}

Body3D* runningBodyOf(const Collider3D& collider) {
    auto* body = collider.node().get<Body3D>();
    return body && body->isRunning() ? body : nullptr;
}

Node& nodeOf(const btCollisionObject* twin) {
    return *static_cast<Node*>(twin->getUserPointer());
}

}  // namespace

struct World3D::Member {
    Collider3D* collider = nullptr;
    /// The rest is as of the last step that took place.
    Body3D* body = nullptr;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> twin;
    Pose3D pose;
};

struct World3D::Simulation {
    using Pairs = std::set<std::pair<int, int>>;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // The world points at the four parts above, so it is declared after them and destroyed first.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    /// Each twin has a serial number, since a new one may get an old one's address.
    int twinsMade = 0;
    Pairs touching;

    ContactQueue step() {
        ContactQueue begun;
        const Pairs before = std::exchange(touching, {});
        for (int i = 0; i < kSubsteps; ++i) {
            // With 0 as the second argument, Bullet advances by exactly the time given. Contacts
            // are noted after each substep, so a touch that ends within the step can still count.
            world.stepSimulation(Time::kFixedStep / kSubsteps, 0);
            noteContacts(before, begun);
        }
        return begun;
    }

    void noteContacts(const Pairs& before, ContactQueue& begun) {
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
            if (!touches(manifold)) continue;
            const btCollisionObject* a = manifold.getBody0();
            const btCollisionObject* b = manifold.getBody1();
            // Ordered, so that twins 7 and 3 make the same pair as 3 and 7.
            const std::pair<int, int> pair = std::minmax({a->getUserIndex(), b->getUserIndex()});
            // The insertion comes first, since a lasting contact must be noted too, or it would
            // seem to begin again in the next step. It also keeps later substeps from reporting a
            // pair twice.
            if (touching.insert(pair).second && !before.contains(pair)) begun.add(nodeOf(a), nodeOf(b));
        }
    }

    void wakeAll() {
        for (int i = 0; i < world.getNumCollisionObjects(); ++i) world.getCollisionObjectArray()[i]->activate();
    }

    /// Wakes the rest, which may have been leaning on it.
    void remove(btRigidBody* twin) {
        world.removeRigidBody(twin);
        wakeAll();
    }
};

World3D& World3D::instance() {
    // Never freed, like the tree whose colliders it holds.
    static World3D& world = *new World3D;
    return world;
}

World3D::World3D() {
    subscribe<EventFixedStep>([this] { step(); });
}

World3D::~World3D() = default;

void World3D::add(Collider3D& collider) {
    members_.push_back({&collider});
}

void World3D::remove(const Collider3D& collider) {
    const auto member = std::ranges::find(members_, &collider, &Member::collider);
    // The twin must leave the simulation before `erase` frees it.
    if (member->twin) simulation_->remove(member->twin.get());
    members_.erase(member);
    if (members_.empty()) simulation_.reset();
}

void World3D::step() {
    if (std::ranges::none_of(members_, [](const Member& m) { return runningBodyOf(*m.collider); })) return;
    if (!simulation_) simulation_ = std::make_unique<Simulation>();

    for (Member& member : members_) push(member);
    // Held in a local, since a handler may disable the last collider and so end the simulation.
    ContactQueue begun = simulation_->step();
    for (Member& member : members_) {
        if (member.body) pull(member);
    }
    begun.deliver();
}

// Size, mass, drag, friction, bounce and trigger are read here only, so a change takes hold when
// the twin is next made.
void World3D::makeTwin(Member& member) {
    if (member.twin) simulation_->remove(member.twin.get());
    const Collider3D& collider = *member.collider;
    member.shape = collider.makeShape();

    // Mass 0 makes a twin static in Bullet.
    btRigidBody::btRigidBodyConstructionInfo info(member.body ? member.body->mass : 0, nullptr, member.shape.get());
    info.m_startWorldTransform = centerOf(member.pose, collider.offset);
    // Bullet multiplies the two sides' values; the roots make that their mean, as friction is in the plane.
    info.m_friction = std::sqrt(collider.friction);
    info.m_restitution = std::sqrt(collider.bounce);
    info.m_linearSleepingThreshold = info.m_angularSleepingThreshold = kSleepingSpeed;
    if (member.body) {
        // Without an inertia the body could not be set turning by a blow.
        member.shape->calculateLocalInertia(info.m_mass, info.m_localInertia);
        // Bullet wants the share of the speed that is lost in a second.
        info.m_linearDamping = 1 - std::exp(-member.body->drag);
        info.m_angularDamping = 1 - std::exp(-member.body->angularDrag);
    }

    member.twin = std::make_unique<btRigidBody>(info);
    btRigidBody& twin = *member.twin;
    twin.setUserPointer(&collider.node());
    twin.setUserIndex(simulation_->twinsMade++);
    // Contacts are still found, but push nothing.
    if (collider.trigger) twin.setCollisionFlags(twin.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    simulation_->world.addRigidBody(&twin);
}

void World3D::push(Member& member) {
    Body3D* body = runningBodyOf(*member.collider);
    const Pose3D pose = Pose3D::of(member.collider->node());
    const bool moved = std::exchange(member.pose, pose) != pose;
    if (!member.twin || body != member.body) {
        member.body = body;
        makeTwin(member);
    } else if (moved) {
        member.twin->setCenterOfMassTransform(centerOf(pose, member.collider->offset));
        // Wakes the moved twin itself, and whatever was leaning on it.
        simulation_->wakeAll();
    }
    if (!body) return;

    btRigidBody& twin = *member.twin;
    const btVector3 gravity(0, kGravity * body->gravityScale, 0);
    // Waking the twin at every step would never let it sleep, so only a real change goes through.
    // The speed is converted exactly as in `pull`, so an untouched value compares equal.
    const bool pushed = body->velocity != fromBullet(twin.getLinearVelocity()) ||
                        body->angularVelocity != glm::degrees(fromBullet(twin.getAngularVelocity())) ||
                        gravity != twin.getGravity();
    if (!pushed) return;
    twin.setGravity(gravity);
    twin.setLinearVelocity(toBullet(body->velocity));
    twin.setAngularVelocity(toBullet(glm::radians(body->angularVelocity)));
    twin.activate();
}

void World3D::pull(Member& member) {
    Body3D& body = *member.body;
    const btRigidBody& twin = *member.twin;
    const btQuaternion q = twin.getOrientation();
    body.rotation = glm::quat(q.w(), q.x(), q.y(), q.z());
    body.velocity = fromBullet(twin.getLinearVelocity());
    body.angularVelocity = glm::degrees(fromBullet(twin.getAngularVelocity()));

    // With an upright body, a middle at height 3 and an offset of 1 upwards put the node at 2.
    const Vec3 position = fromBullet(twin.getCenterOfMassPosition()) - body.rotation * member.collider->offset;
    body.node().setWorldPosition(position);
    // A depth is relative to the parent, which a body's node must have: 5 in the world under a
    // parent at 2 is stored as 3.
    body.node().depth = position.z - worldDepth(*body.node().parent());
    // Read back, so that the next `push` and the trail compare against what the node really holds,
    // rounding included.
    member.pose = body.pose();
    body.trail_.record(member.pose);
}

}  // namespace ringlight
