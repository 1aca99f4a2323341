// The clocks of a live stream that time its interruptions: interval timers, and the slots in which an interruption
// waits for its popup after the streamer's cue.
#pragma once

#include <functional>
#include <limits>

namespace ringlight::inline vantora {

/// Fires every `interval` seconds of the time it is given, while it is unlocked and its condition holds.
class TimeCount {
public:
    using UpdateCondition = std::function<bool()>;

    /// A timer whose elapsed time is set to this never reaches its interval, until something sets it again.
    static constexpr float kParked = std::numeric_limits<float>::lowest();

    /// Fires at most once a step; the time beyond the interval is dropped.
    void update(float dt);
    void park() { secondsElapsed = kParked; }

    bool isUnlocked = false;
    float secondsElapsed = 0;
    float interval = 0;
    /// May change `secondsElapsed` or `interval`.
    std::function<void(TimeCount&)> onCoundDown;
    /// None: it always counts.
    UpdateCondition updateCondition;
};

/// The streamer's cue, and then, after a fixed share of popup-free time, the popup that follows it.
class PendingPopup {
public:
    static constexpr float kCueSeconds = 2.5f;

    /// Returns true while it is waiting, which holds back the slots after it.
    bool update(float dt);
    void start() { setPending(true); }
    void reset() { setPending(false); }

    bool popupPending = false;
    /// Until the popup; below 0 until the cue has been given.
    float popupPendingSeconds = -1;
    std::function<void()> callbackSendEvent;
    std::function<void()> callbackShowPopup;
    /// Asked while it is not waiting; true makes it wait.
    std::function<bool()> updateCondition;

private:
    void setPending(bool pending) {
        popupPending = pending;
        popupPendingSeconds = -1;
    }
};

}  // namespace ringlight::inline vantora
