/*
 * Ties the pieces of a room to the player's furniture by name and sets what each one shows. load
 * binds them, refresh rebinds one after a change, and showView switches between a preview and the
 * levels owned.
 */
#include "game/room/room.h"

#include "game/state/game_data.h"

namespace ringlight::inline vantora {
namespace {

const ComponentType<Room> roomType;

FurnitureGroup& furniture() {
    return GameData::instance->furnitureGroup;
}

}  // namespace

void Room::load() {
    for (const Ref<RoomItem>& item : items) {
        // A piece without matching furniture stays unbound.
        if (FurnitureEntity* piece = furniture().getFurnitureByName(item->node().name)) item->setData(*piece);
    }
}

// The node's name is the only link to a piece's CodeName, so renaming either alone breaks it and
// gives null here.
RoomItem* Room::itemNamed(std::string_view codeName) const {
    const auto item =
        std::ranges::find(items, codeName, [](const Ref<RoomItem>& i) -> const std::string& { return i->node().name; });
    return item == items.end() ? nullptr : item->get();
}

Node* Room::refresh(FurnitureEntity& piece) {
    RoomItem* item = itemNamed(piece.data->CodeName);
    if (!item) return nullptr;
    item->setData(piece);
    return item->fxPoint.get();
}

Vec2 Room::showView(const ProgressData* row) {
    if (row && row->progressType == ProgressType::Furniture) {
        FurnitureEntity* piece = furniture().getFurnitureById(row->FurnitureId);
        RoomItem* item = piece ? itemNamed(piece->data->CodeName) : nullptr;
        if (!item) return Vec2{0};
        // Only the item shown is changed, not the player's level, so setData can undo the preview
        // later.
        item->setLevel(piece->level() + 1, true);
        return item->upgradeViewPoint->worldPosition();
    }
    for (const Ref<RoomItem>& item : items) {
        // Unbound pieces have no level to return to and are passed over.
        if (item->furnitureData) item->setData(*item->furnitureData);
    }
    return Vec2{0};
}

}  // namespace ringlight::inline vantora
