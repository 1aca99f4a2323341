// The bot's habits: how it answers each popup and what it does in each mode. Each call takes one small step and
// returns; the bot looks at the screen again between steps.
#pragma once

#include "playtest/driver.h"

namespace ringlight::playtest {

/// What the bot remembers from one step to the next.
struct BotMemory {
    /// The levels at which she last looked in on the merge board and on the furniture from the hub.
    int mergeVisitLevel = 0;
    int furnitureVisitLevel = 0;
};

/// Answers the popup on top, if one is up that the bot knows. False if there was none.
bool answerPopup(Driver& game);
/// One step of play in the running mode.
void playMode(Driver& game, BotMemory& memory);

/// Whether a rewarded ad would be shown now.
bool adsAvailable();

}  // namespace ringlight::playtest
