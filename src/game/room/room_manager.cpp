/*
 * Keeps one room node under this one, named after the chapter, and answers furniture upgrades with
 * an effect. The upgrade event leads to playInstall, which refreshes the current room and moves
 * the effect to the point it returns. With no room loaded, an upgrade plays nothing.
 */
#include "game/room/room_manager.h"

#include "framework/assets/asset_manager.h"
#include "game/game_events.h"
#include "game/state/game_data.h"

namespace ringlight::inline vantora {
namespace {

const ComponentType<RoomManager> roomManagerType;

}  // namespace

void RoomManager::onEnable() {
    subscribe<EventFurnitureUpgrade>([this](EventFurnitureUpgrade e) {
        if (e.furniture) playInstall(*e.furniture);
    });
}

void RoomManager::loadCurrentRoom() {
    const std::string name = fmt::format(fmt::runtime(kRoomTemplate), GameData::instance->userGroup.chapter.value());
    // Chapter 3 gives "Room3"; a room under another name is destroyed before its successor is
    // built.
    if (Room* room = currentRoom.get(); room && room->node().name != name) {
        room->node().destroy();
        currentRoom = nullptr;
    }
    if (!currentRoom) {
        Node& room = assetManager().instantiate(name, "", node());
        currentRoom = room.get<Room>();
        if (!currentRoom) throw std::runtime_error(fmt::format("the template \"{}\" is no room", name));
    }
    currentRoom->load();
}

void RoomManager::playInstall(FurnitureEntity& piece) {
    Room* room = currentRoom.get();
    Node* point = room ? room->refresh(piece) : nullptr;
    if (!point) return;
    fxInstall->setWorldPosition(point->worldPosition());
    // Off and on again, so that an effect still active from the last upgrade is activated anew.
    fxInstall->setActive(false);
    fxInstall->setActive(true);
}

}  // namespace ringlight::inline vantora
