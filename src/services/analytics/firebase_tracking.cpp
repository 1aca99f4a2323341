#include "services/analytics/firebase_tracking.h"

#include "platform/platform.h"

namespace ringlight::inline vantora {

void FirebaseTracking::logEvent(std::string_view eventName, const std::vector<Parameter>& args) {
    // The tools run the game's rules with no services behind them.
    if (Platform::analytics) Platform::analytics->logEvent(eventName, args);
}

}  // namespace ringlight::inline vantora
