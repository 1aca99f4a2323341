// The stage of the hub and the live stream: the streamer in front of her room.
#pragma once

#include "game/room/room_manager.h"
#include "game/streamer/streamer_character.h"

namespace ringlight::inline vantora {

class StreamerGame final : public Component {
public:
    Ref<StreamerCharacter> streamerCharacter;
    Ref<RoomManager> roomManager;

    void fields(Fields& f) override { f("streamerCharacter", streamerCharacter)("roomManager", roomManager); }

    /// At every entry to the hub or the stream: the streamer first, then the chapter's room.
    void show() {
        streamerCharacter->show();
        roomManager->loadCurrentRoom();
    }
};

}  // namespace ringlight::inline vantora
