// The order in which viewers ask for the minigames.
#pragma once

#include <vector>

#include "game/modes.h"

namespace ringlight::SideQuests {

/// The same for every new player.
std::vector<Game> firstRotation();

/// Every minigame once, in a random order, with dress-up quests sprinkled between them.
std::vector<Game> drawRotation();

/// The side quest whose number is closest to a stored one.
Game nearestTo(int number);

}  // namespace ringlight::SideQuests
