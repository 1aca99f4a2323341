// How a player wins each of the short minigames, by the pointer alone, from what is on screen. Each plays until the
// reward popup is up, and throws std::runtime_error if it cannot get there.
#pragma once

#include "playtest/driver.h"

namespace ringlight::playtest {

/// Slaps the nearest cockroach on screen until ten are squashed.
void playAntSmasher(Driver& game);
/// Carries the dish in the bubble to her mouth, five times; in the freak show, every dish until the table is bare.
void playMukbang(Driver& game);
/// Drops `scoops` scoops onto the tower, then lets the next one fall beside it.
void playIceCream(Driver& game, int scoops);
/// Pulls every hair with the tweezers, then rubs cream over the marks.
void playHairRemoval(Driver& game);
/// Rolls each ball when the arrow points straight down the lane.
void playBowling(Driver& game);

}  // namespace ringlight::playtest
