/*
 * Searches the active part of the scene tree, depth first, for a manager that has a room. The
 * search runs anew on each call, so no pointer to a room is kept between calls.
 */
#include "screens/furniture/room_view.h"

#include "engine/scene/stage.h"
#include "game/room/room_manager.h"

namespace ringlight::RoomView {
namespace {

Room* roomBelow(const Node& node) {
    // An inactive node hides everything below it.
    if (!node.isActiveInTree()) return nullptr;
    if (const auto* manager = node.get<RoomManager>(); manager && manager->currentRoom) {
        return manager->currentRoom.get();
    }
    for (const auto& child : node.children()) {
        if (Room* room = roomBelow(*child)) return room;
    }
    return nullptr;
}

Room* room() {
    return roomBelow(Stage::scene());
}

}  // namespace

bool current() {
    return room() != nullptr;
}

Vec2 preview(const ProgressData* quest) {
    Room* shown = room();
    // Without a room the answer is the zero point, which looks like any other, so callers ask
    // `current` first.
    return shown ? shown->showView(quest) : Vec2{0};
}

}  // namespace ringlight::RoomView
