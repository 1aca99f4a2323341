/*
 * Builds the list of what is on screen by walking the live tree from the root. Each node gets its
 * own copy of the inherited state, so what it changes reaches its descendants but not its
 * siblings. The list is then put in drawing order, in storage kept from call to call.
 */
#include "engine/scene/graphic.h"

#include "engine/scene/camera.h"
#include "engine/scene/stage.h"

namespace ringlight {
namespace {

void collect(const Node& node, DrawState state, std::vector<DrawItem>& items) {
    state.toWorld = node.toWorld(state.toWorld);
    // A node scaled to nothing drops its whole subtree, even a canvas further down that has a
    // frame of its own.
    if (state.toWorld.determinant() == 0) return;
    if (node.frame()) {
        state.pixel = 1;
        state.depth = 0;
    }
    state.order = node.order.value_or(state.order);
    // Order replaces the inherited one, but depth adds up: 2 below a parent at 3 gives 5.
    state.depth += node.depth;
    state.runsWhileSuspended |= node.runsWhileSuspended;

    // Shading is finished before an item is recorded, so it also affects graphics listed earlier
    // on the same node.
    for (const auto& component : node.components()) {
        if (component->isRunning()) component->shade(state);
    }
    for (const auto& component : node.components()) {
        if (component->isRunning() && (component->asGraphic() || component->takesPointer())) {
            items.push_back({component.get(), state});
        }
    }
    for (const auto& child : node.children()) {
        if (child->isActiveInTree()) collect(*child, state, items);
    }
}

bool liesBehind(const DrawItem& a, const DrawItem& b) {
    // Equal items compare false both ways, which leaves them to the stable sort in tree order.
    return a.state.order != b.state.order ? a.state.order < b.state.order : a.state.depth > b.state.depth;
}

}  // namespace

Tween& Graphic::fadeTo(float alpha, float seconds) {
    return Tween::start(
        *this, [this] { return color.a; }, [this](Tween::Value value) { color.a = value.number(); }, alpha, seconds);
}

Tween& Graphic::colorTo(Color target, float seconds) {
    return Tween::start(
        *this, [this] { return color; }, [this](Tween::Value value) { color = value.color(); }, target, seconds);
}

const std::vector<DrawItem>& collectDrawList() {
    static std::vector<DrawItem> items;
    items.clear();
    collect(Stage::root(), {.clip = Camera::main().view()}, items);
    // Most frames find the tree in drawing order already, and a stable sort of a sorted list changes nothing, but it
    // would still ask for a buffer and move every item.
    if (!std::ranges::is_sorted(items, liesBehind)) std::ranges::stable_sort(items, liesBehind);
    return items;
}

}  // namespace ringlight
