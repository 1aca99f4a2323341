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

/// The mode of `game`. A value with no row of its own (`BowlingIntro`, `Tinder`) starts the cleaning game in that
/// variant, which has no tools of its own for it: nothing in the game asks for one.
const Mode& modeOf(Game game);
/// Whether `game` has a row of its own, so that `modeOf` does not fall back for it.
bool hasOwnMode(Game game);

}  // namespace ringlight
