// A room template's own component: its furniture, bound to what the player has bought.
#pragma once

#include "game/room/room_item.h"
#include "game/tables/records.h"

namespace ringlight::inline vantora {

class Room final : public Component {
public:
    /// The walls and floor, which no piece covers.
    Ref<Node> groupBackground;
    /// Every piece of the room; each node is also named as its piece.
    std::vector<Ref<RoomItem>> items;

    void fields(Fields& f) override { f("groupBackground", groupBackground)("items", items); }

    /// Binds every piece to the player's furniture and shows its level.
    void load();
    /// Shows the new level of one piece. Returns where its install effect plays, or null if the room lacks it.
    Node* refresh(FurnitureEntity& piece);
    /// Previews the next level of a furniture step's piece and gives the world point for its buy panel. With no
    /// step, or a story step, every piece goes back to its own level; so does a piece the room lacks.
    Vec2 showView(const ProgressData* row);
    RoomItem* itemNamed(std::string_view codeName) const;
};

}  // namespace ringlight::inline vantora
