// A player with no idea: random presses, drags, back keys and trips to the background.
#pragma once

#include "playtest/driver.h"

namespace ringlight::playtest {

/// Leaves the pointer up and the game in the foreground.
void monkey(Driver& game, float seconds);

}  // namespace ringlight::playtest
