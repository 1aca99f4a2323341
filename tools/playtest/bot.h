// A sensible player who plays by the pointer alone: she streams, taps, claims what is offered, follows the story,
// merges outfits and plays the games that her viewers ask for.
#pragma once

#include "playtest/driver.h"

namespace ringlight::playtest {

/// Plays until the player reaches `level`. Throws std::runtime_error, naming the mode and the level, when nothing has
/// moved on for a long while.
void bot(Driver& game, int level);

}  // namespace ringlight::playtest
