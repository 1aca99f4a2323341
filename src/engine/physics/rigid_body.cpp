/*
 * Checks bodies once they are loaded, and passes on the contacts of a finished step.
 */
#include "engine/physics/rigid_body.h"

#include <stdexcept>

namespace ringlight {
namespace {

void tell(const Ref<Node>& node, const Ref<Node>& other) {
    const RigidBody* body = node && other ? node->get<RigidBody>() : nullptr;
    if (!body || !body->isRunning() || !body->onContact) return;
    // A copy, since the handler may replace itself.
    const auto handler = body->onContact;
    handler(*other);
}

}  // namespace

void RigidBody::fields(Fields& f) {
    f("mass", mass)("drag", drag)("angularDrag", angularDrag)("gravityScale", gravityScale);
}

void RigidBody::onLoaded() {
    const auto isCollider = [](const auto& component) { return dynamic_cast<Collider*>(component.get()) != nullptr; };
    // Each collider gets a twin of its own in the world, so two on one node would both drive the
    // same body.
    if (std::ranges::count_if(node().components(), isCollider) != 1) {
        throw std::runtime_error("a body needs exactly one collider on its node");
    }
    if (mass <= 0) throw std::runtime_error("the mass must be above 0");
}

void ContactQueue::deliver() {
    // The list is emptied first, so contacts added meanwhile wait for the next call.
    for (const auto& [first, second] : std::exchange(pairs_, {})) {
        tell(first, second);
        tell(second, first);
    }
}

float worldDepth(const Node& node) {
    // Depths add up towards the root: 1 under a parent at 2 gives 3.
    return node.depth + (node.parent() ? worldDepth(*node.parent()) : 0);
}

}  // namespace ringlight
