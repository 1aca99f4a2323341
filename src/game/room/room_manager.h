// Keeps the current chapter's room behind the streamer, and plays the install effect when a piece is upgraded.
#pragma once

#include "game/room/room.h"

namespace ringlight::inline vantora {

class RoomManager final : public Component {
public:
    /// The room templates are named so, with the chapter's number.
    static constexpr std::string_view kRoomTemplate = "Room{}";

    Ref<Room> currentRoom;
    Ref<Node> fxInstall;

    void fields(Fields& f) override { f("fxInstall", fxInstall); }

    /// Loads the chapter's room, keeping the one there if it is that room already, and shows every piece's level.
    void loadCurrentRoom();

private:
    void onEnable() override;
    void onDisable() override { unsubscribeAll(); }
    void playInstall(FurnitureEntity& piece);
};

}  // namespace ringlight::inline vantora
