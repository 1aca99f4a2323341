/*
 * Counts the time it is given towards two kinds of interruption: a repeating interval, and a cue
 * followed 2.5 seconds later by its popup, a wait that stands still while another popup is open.
 */
#include "screens/live/stream_clocks.h"

#include "framework/views/ui_manager.h"

namespace ringlight::inline vantora {

void TimeCount::update(float dt) {
    if (!isUnlocked || (updateCondition && !updateCondition())) return;
    secondsElapsed += dt;
    if (secondsElapsed < interval) return;
    // Reset before the callback, so that a park() or another value set in there survives.
    secondsElapsed = 0;
    onCoundDown(*this);
}

bool PendingPopup::update(float dt) {
    if (uiManager().hasPopup()) return false;
    if (!popupPending) {
        if (updateCondition()) setPending(true);
        return false;
    }
    if (popupPendingSeconds < 0) {
        popupPendingSeconds = kCueSeconds;
        callbackSendEvent();
    }
    popupPendingSeconds -= dt;
    if (popupPendingSeconds <= 0) {
        popupPendingSeconds = -1;
        callbackShowPopup();
        popupPending = false;
    }
    return true;
}

}  // namespace ringlight::inline vantora
