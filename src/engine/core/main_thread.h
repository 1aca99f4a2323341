// The way onto the main thread for work that arises on others.
#pragma once

#include "engine/core/object.h"

namespace ringlight::MainThread {

/// May be called from any thread. Work runs two frames after it is picked up, in the order it was posted.
void post(Action work);
/// The same, but it runs one second of game time after it is picked up.
void postDelayed(Action work);

/// Picks up new work and runs what is due. The stage calls it once a frame.
void step();
/// Drops the work still waiting, at the end of a run: it belongs to objects that are gone.
void clear();

}  // namespace ringlight::MainThread
