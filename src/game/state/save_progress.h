// How far a copy of the preferences has brought the player, so that of two damaged copies the game goes on from the
// one that holds more.
#pragma once

#include "engine/storage/preference_text.h"

namespace ringlight {

/// Level, then chapter, then the main wallet entry by entry. Damaged when the save's own readers would find damage in
/// those values or in the shape of the save: a key held twice, a piece left over, or a key that no node has.
CopyReading measureProgress(const PreferenceValues& values);

}  // namespace ringlight
