/*
 * Turns each frame's pointer state into calls on the handlers under it. `route` starts, moves and
 * ends a press and sends the wheel; the stages of a press share the one `press` record, so a
 * single press is followed at a time. A handler is found by searching the draw list from front to
 * back, then climbing from the node that was hit.
 */
#include "engine/input/pointer_router.h"

#include <ranges>

#include "engine/input/input.h"
#include "engine/scene/camera.h"
#include "engine/scene/graphic.h"
#include "engine/scene/stage.h"

namespace ringlight::PointerRouter {
namespace {

/// Design pixels that a finger may wander and still be tapping.
constexpr float kDragThreshold = 24;

// The two differ when, say, a button lies in a list that drags: the button is pressed while the
// list waits.
struct Press {
    Ref<PointerHandler> pressed;
    Ref<PointerHandler> dragger;
    /// Where it began, or, once dragging, where it was last.
    Vec2 position{0};
    bool dragging = false;
} press;

Vec2 toWorld(Vec2 screenPoint) {
    return Camera::main().screenToWorld() * screenPoint;
}

PointerHandler* handlerAt(Vec2 screenPoint, bool mustDrag) {
    const Hit hit = hitTest(toWorld(screenPoint));
    // A node that is hit but not interactable still ends the search, so nothing behind it gets the
    // press.
    for (Node* node = hit.interactable ? hit.node : nullptr; node; node = node->parent()) {
        auto* handler = node->get<PointerHandler>();
        if (handler && handler->isRunning() && (!mustDrag || handler->drags())) return handler;
    }
    return nullptr;
}

void begin(Vec2 point) {
    press = {handlerAt(point, false), handlerAt(point, true), point};
    if (press.pressed) press.pressed->onPointerDown(toWorld(point));
}

void handOverToDragger() {
    press.dragging = true;
    // A control that is its own dragger has had its `onPointerDown` and must not get a second.
    if (press.pressed == press.dragger) return;
    if (press.pressed) press.pressed->onPointerUp();
    press.pressed = press.dragger;
    press.dragger->onPointerDown(toWorld(press.position));
}

void move(Vec2 point) {
    if (!press.dragger || !press.dragger->isRunning()) return;
    if (!press.dragging && glm::distance(point, press.position) > kDragThreshold) handOverToDragger();
    // The first drag reaches back to where the press began, so the distance under the threshold is
    // not lost.
    if (press.dragging) press.dragger->onDrag(toWorld(std::exchange(press.position, point)), toWorld(point));
}

void end(Vec2 point) {
    // Kept aside because `cancel` empties `press`. That call also makes `onPointerUp` come before
    // `onClick`.
    const Press ended = press;
    cancel();
    if (ended.pressed && !ended.dragging && ended.pressed == handlerAt(point, false)) {
        ended.pressed->onClick(toWorld(point));
    }
}

bool shares(const Component& component) {
    const auto* handler = dynamic_cast<const PointerHandler*>(&component);
    return handler && handler->sharesPress();
}

Hit frontmostAt(Vec2 world, bool throughSharing) {
    // What is drawn last lies in front, hence the reverse order.
    for (const auto& [component, state] : collectDrawList() | std::views::reverse) {
        if (!state.takesPointer || !component->takesPointer() || !state.clip.contains(world)) continue;
        if (Stage::isSuspended() && !state.runsWhileSuspended) continue;
        if (throughSharing && shares(*component)) continue;
        Node& node = component->node();
        if (node.rect().contains(state.toWorld.inverse() * world)) return {&node, state.interactable};
    }
    return {};
}

}  // namespace

Hit hitTest(Vec2 world) {
    return frontmostAt(world, false);
}

Hit hitTestKept(Vec2 world) {
    return frontmostAt(world, true);
}

void route() {
    const Input::Devices& input = Input::devices();
    if (input.pressed) {
        begin(input.position);
    } else {
        move(input.position);
    }
    // Checked after `begin`, so a press and release within one frame can still make a click.
    if (input.released) end(input.position);
    if (input.wheel == 0) return;
    if (PointerHandler* scroller = handlerAt(input.position, true)) scroller->onWheel(input.wheel);
}

void cancel() {
    if (const Ref<PointerHandler> pressed = std::exchange(press, {}).pressed) pressed->onPointerUp();
}

}  // namespace ringlight::PointerRouter
