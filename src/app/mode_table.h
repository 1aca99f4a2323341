// Every mode of the game: what it shows, what it plays and what it reports.
#pragma once

#include "app/in_game_loader.h"

namespace ringlight {

/// A switch in progress, while the screen is covered.
struct ModeEntry {
    InGameLoader& loader;
    EventPlayGame request;
    Game previous;
    /// The track to start afterwards; none if it is empty.
    std::string music;
};

struct Mode {
    Game game;
    /// Sets the HUD, the scene and the game object.
    void (*enter)(ModeEntry& entry, const Mode& mode);
    /// The template of its game object.
    std::string_view gameObject;
    std::string_view music;
    /// The "level" under which analytics count its starts.
    std::optional<int> levelStartCode = std::nullopt;
};

/// A value that has no mode of its own is a variant of the cleaning game.
const Mode& modeOf(Game game);

}  // namespace ringlight
