// A tool of the cleaning games: a clay brush, a sponge, a face wash, a soap or the shower.
#pragma once

#include "minigames/shared/tool_game.h"

namespace ringlight::inline minigame_clean_game {

/// Fields: `targetName`, the node whose collider its spray must reach, anywhere in the game; and those of `ToolItem`.
class CleanGameItem : public ToolItem {
public:
    std::string targetName;
    Ref<Node> target;

    void fields(Fields& f) override;
};

/// The cleaning game's zones are the tool games' own.
using CleanGameActiveArea = ToolWorkZone;

}  // namespace ringlight::inline minigame_clean_game
