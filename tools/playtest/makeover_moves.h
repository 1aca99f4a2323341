// How a player wins the makeover games by the pointer alone: the salon, the three cleaning games and the dress-up
// quest. Each starts in its game, once the switch has uncovered it, and ends with the reward on screen.
#pragma once

#include "playtest/driver.h"

namespace ringlight::playtest {

/// Takes the tool that glows on the tray and holds it over `target` (a path) until another glows or play ends.
void playToolGame(Driver& game, std::string_view target);
/// Picks the item of the requested theme at every turn, `rightPicks` of the six, in turn order; the item of an
/// ad-marked turn costs an ad, so leave the ads filled.
void playDressUp(Driver& game, std::array<bool, 6> rightPicks);

}  // namespace ringlight::playtest
