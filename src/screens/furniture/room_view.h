// The furniture screen's view of the room that stands behind it.
#pragma once

#include "engine/core/geometry.h"
#include "game/tables/records.h"

namespace ringlight::RoomView {

/// Whether the stage behind the screens has a room.
bool current();
/// Shows the step's piece at its next level and gives the world point of its buy panel; with none, every piece
/// goes back to what has been bought.
Vec2 preview(const ProgressData* quest);

}  // namespace ringlight::RoomView
