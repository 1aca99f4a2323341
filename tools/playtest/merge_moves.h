// How the bot plays the merge board by the pointer: it merges what it can, buys while the purse allows, moves on to
// the next category, and goes live when it is done.
#pragma once

#include "playtest/driver.h"

namespace ringlight::playtest {

/// One move on the board: a merge, a purchase, a change of category or the way to the stream.
void playMergeBoard(Driver& game);

}  // namespace ringlight::playtest
