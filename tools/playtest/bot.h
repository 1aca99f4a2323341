// A sensible player who plays by the pointer alone: she streams, taps, claims what is offered, follows the story,
// merges outfits and plays the games that her viewers ask for.
#pragma once

#include "playtest/driver.h"

namespace ringlight::playtest {

/// How a run went, to hold the game's pace against.
struct BotRun {
    /// The level at which each chapter was entered, from the chapter she started in.
    std::vector<int> chapterLevels;
    /// Whether an ad that she sat through paid nothing, so that she played on without ads.
    bool adsLetHerDown = false;
};

/// Plays until the player reaches `level`. Throws std::runtime_error, naming the mode and the level, when nothing has
/// moved on for a long while.
BotRun bot(Driver& game, int level);
/// "chapters_at=1,5,13".
std::string describe(const BotRun& run);

}  // namespace ringlight::playtest
