/*
 * Registers the room as a component type and binds its place, size and pose.
 */
#include "minigames/cleaning/clean_room.h"

namespace ringlight::inline minigame_clean_game {
namespace {

const ComponentType<CleanRoom> type;

}  // namespace

void CleanRoom::fields(Fields& f) {
    f("stand", stand)("size", size)("pose", pose);
}

}  // namespace ringlight::inline minigame_clean_game
