/*
 * Registers the cleaning tool as a component type and adds its target's name to the base fields.
 */
#include "minigames/cleaning/clean_game_item.h"

namespace ringlight::inline minigame_clean_game {
namespace {

const ComponentType<CleanGameItem> type;

}  // namespace

void CleanGameItem::fields(Fields& f) {
    ToolItem::fields(f);
    f("targetName", targetName);
}

}  // namespace ringlight::inline minigame_clean_game
