/*
 * Runs the plane's simulation by mirroring each enabled collider as a Box2D body, its twin. On a
 * fixed step `push` copies changes from the nodes to the twins, Box2D moves them, and `pull`
 * writes the outcome back; only then are contacts told. The simulation is made at the first step
 * with a running body and dropped with the last collider. `sweep` answers queries from the nodes
 * themselves, so it needs no simulation.
 */
#include "engine/physics/world_2d.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "engine/scene/stage.h"

namespace ringlight {
namespace {

using Shape = Collider2D::Shape;

/// Fewer let a tall tower of boxes sway and fall by itself.
constexpr int kVelocityIterations = 30;
constexpr int kPositionIterations = 10;

b2Vec2 toBox2d(Vec2 v) {
    return {v.x, v.y};
}

Vec2 fromBox2d(b2Vec2 v) {
    return {v.x, v.y};
}

/// Calls `use` with the shape in Box2D's terms.
template <class Use>
auto withShape(const Shape& shape, Use use) {
    // Two zero sides mark a circle. Sizes are raised to at least `b2_linearSlop`, so the mass at
    // unit density, by which `makeTwin` divides, is not zero.
    if (shape.halfSize == Vec2{0}) {
        b2CircleShape circle;
        circle.m_p = toBox2d(shape.center);
        circle.m_radius = std::max(shape.radius, b2_linearSlop);
        return use(circle);
    }
    const Vec2 half = glm::max(shape.halfSize, b2_linearSlop);
    b2PolygonShape box;
    box.SetAsBox(half.x, half.y, toBox2d(shape.center), 0);
    return use(box);
}

/// A turning node's scale wavers in its last digits, which must not count as a new shape.
bool alike(const Shape& a, const Shape& b) {
    const float change =
        glm::distance(a.center, b.center) + glm::distance(a.halfSize, b.halfSize) + std::abs(a.radius - b.radius);
    return change < b2_linearSlop;
}

/// How far along its travel a moving shape first touches one that stands still, from 0 to 1.
std::optional<float> firstTouch(const b2Shape& still, const b2Transform& place, const b2Shape& moving, Vec2 travel) {
    const b2Transform identity(b2Vec2(0, 0), b2Rot(0));
    // An overlap at the start is the earliest touch there can be, and the only one without travel.
    if (b2TestOverlap(&still, 0, &moving, 0, place, identity)) return 0.0f;
    if (travel == Vec2{0}) return std::nullopt;

    b2ShapeCastInput cast{.transformA = place, .transformB = identity, .translationB = toBox2d(travel)};
    cast.proxyA.Set(&still, 0);
    cast.proxyB.Set(&moving, 0);
    b2ShapeCastOutput touch;
    return b2ShapeCast(&touch, &cast) ? std::optional(touch.lambda) : std::nullopt;
}

Body2D* runningBodyOf(const Collider2D& collider) {
    auto* body = collider.node().get<Body2D>();
    return body && body->isRunning() ? body : nullptr;
}

Node& nodeOf(b2Fixture* fixture) {
    // Box2D keeps the user's pointer as a whole number.
    return *reinterpret_cast<Node*>(fixture->GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

// Box2D calls `BeginContact` in the middle of a step, when its world must not change, so contacts
// are only noted there.
struct World2D::Simulation final : b2ContactListener {
    b2World world{{0, kGravity}};
    ContactQueue contacts;

    Simulation() { world.SetContactListener(this); }

    void BeginContact(b2Contact* contact) override {
        contacts.add(nodeOf(contact->GetFixtureA()), nodeOf(contact->GetFixtureB()));
    }
    void wakeAll() {
        for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) body->SetAwake(true);
    }
};

World2D& World2D::instance() {
    // Never freed, like the tree whose colliders it holds.
    static World2D& world = *new World2D;
    return world;
}

World2D::World2D() {
    subscribe<EventFixedStep>([this] { step(); });
}

World2D::~World2D() = default;

void World2D::remove(const Collider2D& collider) {
    const auto member = std::ranges::find(members_, &collider, &Member::collider);
    if (member->twin) simulation_->world.DestroyBody(member->twin);
    members_.erase(member);
    if (members_.empty()) simulation_.reset();
}

void World2D::step() {
    // With no running body nothing can move, so the step is skipped and the twins may lag behind
    // their nodes until the next `push`.
    if (std::ranges::none_of(members_, [](const Member& m) { return runningBodyOf(*m.collider); })) return;
    if (!simulation_) simulation_ = std::make_unique<Simulation>();

    // All members are pushed before anything moves, and all bodies pulled before a handler runs,
    // since a handler may disable a collider and so change `members_`.
    for (Member& member : members_) push(member);
    simulation_->world.Step(Time::kFixedStep, kVelocityIterations, kPositionIterations);
    for (Member& member : members_) {
        if (member.body) pull(member);
    }
    // Taken out first, since a handler may end the simulation.
    std::exchange(simulation_->contacts, {}).deliver();
}

// Mass, drag, friction, bounce and trigger are read here only, so a change takes hold when the
// twin is next made. Without a body the twin keeps Box2D's default type, which is static.
void World2D::makeTwin(Member& member) {
    if (member.twin) simulation_->world.DestroyBody(member.twin);
    b2BodyDef definition;
    definition.position = toBox2d(member.pose.position);
    definition.angle = glm::radians(member.pose.angle);
    if (member.body) {
        definition.type = b2_dynamicBody;
        definition.linearDamping = member.body->drag;
        definition.angularDamping = member.body->angularDrag;
    }
    member.twin = simulation_->world.CreateBody(&definition);

    withShape(member.shape, [&member](const b2Shape& shape) {
        b2MassData atUnitDensity;
        shape.ComputeMass(&atUnitDensity, 1);
        b2FixtureDef fixture;
        fixture.shape = &shape;
        // Box2D wants a density. A box of 2 by 3 has mass 6 at unit density, so a body of mass 12
        // gets 2.
        fixture.density = member.body ? member.body->mass / atUnitDensity.mass : 0;
        fixture.friction = member.collider->friction;
        fixture.restitution = member.collider->bounce;
        fixture.isSensor = member.collider->trigger;
        fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(&member.collider->node());
        member.twin->CreateFixture(&fixture);
    });
}

void World2D::push(Member& member) {
    Body2D* body = runningBodyOf(*member.collider);
    const Shape shape = member.collider->shape();
    const Pose2D pose = Pose2D::of(member.collider->node());
    // `pull` stores the pose it wrote, so for an existing twin this is true only if something
    // other than the simulation moved the node.
    const bool moved = std::exchange(member.pose, pose) != pose;
    // `member.shape` is the one the twin was made with, so slow growth adds up until it counts.
    if (!member.twin || body != member.body || !alike(shape, member.shape)) {
        member.body = body;
        member.shape = shape;
        makeTwin(member);
    } else if (moved) {
        member.twin->SetTransform(toBox2d(pose.position), glm::radians(pose.angle));
        if (body) member.twin->SetAwake(true);
        // Sleeping bodies may rest on a collider that has moved away, and would be left hanging.
        if (!body) simulation_->wakeAll();
    }
    if (!body) return;

    if (member.twin->GetGravityScale() != body->gravityScale) member.twin->SetAwake(true);
    member.twin->SetGravityScale(body->gravityScale);
    // A sleeping body's velocities are zero, and only another value wakes it.
    member.twin->SetLinearVelocity(toBox2d(body->velocity));
    member.twin->SetAngularVelocity(glm::radians(body->angularVelocity));
}

void World2D::pull(Member& member) {
    Node& node = member.body->node();
    if (member.twin->IsAwake()) {
        node.setWorldPosition(fromBox2d(member.twin->GetPosition()));
        // The node's angle is relative to its parent, so the change in world angle is added. A
        // twin at 365 degrees and a pose at 4 differ by 361, which becomes 1.
        node.angle += std::remainder(glm::degrees(member.twin->GetAngle()) - member.pose.angle, 360.0f);
        // Read back rather than taken from the twin, so rounding does not look like a move at the
        // next `push`.
        member.pose = Pose2D::of(node);
    }
    member.body->velocity = fromBox2d(member.twin->GetLinearVelocity());
    member.body->angularVelocity = glm::degrees(member.twin->GetAngularVelocity());
    // Recorded for a sleeping body too, so that both poses in the trail become the same and it is
    // drawn at rest.
    member.body->trail_.record(member.pose);
}

// A scene has a few dozen colliders at most, so asking each is quick, and never out of date as an index would be.
Physics2D::Found World2D::sweep(Vec2 origin, float radius, Vec2 travel, Physics2D::Found found) const {
    struct Hit {
        // Compared from the left: the share of the travel, then the depth, where less is in front,
        // then the distance to the middle.
        std::array<float, 3> rank;
        Collider2D* collider;
    };
    b2CircleShape probe;
    probe.m_p = toBox2d(origin);
    probe.m_radius = radius;

    std::vector<Hit> hits;
    for (const Member& member : members_) {
        const Node& node = member.collider->node();
        const Pose2D pose = Pose2D::of(node);
        const b2Transform place(toBox2d(pose.position), b2Rot(glm::radians(pose.angle)));
        const Shape shape = member.collider->shape();
        const auto touch = withShape(shape, [&](const b2Shape& s) { return firstTouch(s, place, probe, travel); });
        if (!touch) continue;
        const float offCenter = glm::distance(origin, fromBox2d(b2Mul(place, toBox2d(shape.center))));
        hits.push_back({{*touch, worldDepth(node), offCenter}, member.collider});
    }
    std::ranges::stable_sort(hits, {}, &Hit::rank);
    // The unused rest is cleared: with room for 4 and 2 hits, the last two become null and a span
    // of 2 is returned.
    for (std::size_t i = 0; i < found.size(); ++i) found[i] = i < hits.size() ? hits[i].collider : nullptr;
    return found.first(std::min(found.size(), hits.size()));
}

}  // namespace ringlight
