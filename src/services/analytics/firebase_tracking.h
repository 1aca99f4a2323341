// How the game state, the screens and the minigames send their analytics events.
#pragma once

#include "platform/analytics.h"

namespace ringlight::inline vantora {

struct FirebaseTracking {
    /// `logEvent("room_upgrade", {{"room", 2}, {"item", name}})`. Does not wait for the service to be ready.
    static void logEvent(std::string_view eventName, const std::vector<Parameter>& args = {});
};

}  // namespace ringlight::inline vantora
