/*
 * Steps one line of animations through time and lays the result over a pose. Track::advance ages
 * the entries in `playing_`, brings in those from `waiting_` as the current one ends, and gathers
 * callbacks rather than running them. Track::apply then blends the same entries from oldest to
 * newest. `waiting_` holds something only while `playing_` does, since the first entry queued goes
 * straight to `playing_` and advance leaves at least one there.
 */
#include "engine/figure/track.h"

#include <utility>

namespace ringlight {

TrackEntry& TrackEntry::onComplete(Object& owner, Action action) {
    // The owner is checked when the callback runs, not when it is gathered, so a call already in
    // the list does nothing if the owner goes first.
    completed_ = [alive = Ref(owner), action = std::move(action)] {
        if (alive) action();
    };
    return *this;
}

TrackEntry& TrackEntry::onEvent(Object& owner, std::function<void(const std::string&)> handler) {
    eventHandler_ = [alive = Ref(owner), handler = std::move(handler)](const std::string& name) {
        if (alive) handler(name);
    };
    return *this;
}

float TrackEntry::advance(float seconds, std::vector<Action>& calls) {
    // An ended entry takes up all the time it is given. A loop of zero length must stop here too:
    // it would hand back its seconds untouched, and Track::advance would never finish.
    if (atEnd_ && (!loop_ || length() == 0)) {
        age_ += seconds;
        return 0;
    }
    // A new round begins on the call after the end, which gives Track::advance the chance to bring
    // in a waiting entry first.
    if (std::exchange(atEnd_, false)) {
        time_ = 0;
        nextEvent_ = 0;
    }
    // With a length of 1, a time of 0.9 and 0.3 seconds to play, the step is 0.1 and 0.2 is
    // returned for the next round or entry.
    atEnd_ = seconds >= length() - time_;
    const float step = atEnd_ ? length() - time_ : seconds;
    // Set to the length itself, as a rounded sum could fall just short and miss an event at the
    // very end.
    time_ = atEnd_ ? length() : time_ + step;
    age_ += step;

    const auto events = animation_ ? std::span(animation_->events) : std::span<const Animation::Event>{};
    for (; nextEvent_ < events.size() && events[nextEvent_].time <= time_; ++nextEvent_) {
        if (eventHandler_) calls.push_back(std::bind(eventHandler_, events[nextEvent_].name));
    }
    if (atEnd_ && completed_) calls.push_back(completed_);
    return seconds - step;
}

TrackEntry& Track::set(TrackEntry entry) {
    waiting_.clear();
    // One that has not yet begun to show is nothing to mix from.
    if (current() && current()->age_ == 0) playing_.pop_back();
    return playing_.emplace_back(std::move(entry));
}

TrackEntry& Track::queue(TrackEntry entry) {
    return (playing_.empty() ? playing_ : waiting_).emplace_back(std::move(entry));
}

void Track::advance(float seconds, std::vector<Action>& calls) {
    if (playing_.empty()) return;
    for (TrackEntry& entry : playing_) {
        if (&entry != current()) entry.age_ += seconds;
    }
    while (seconds > 0) {
        if (current()->atEnd_ && !waiting_.empty()) playing_.splice(playing_.end(), waiting_, waiting_.begin());
        seconds = current()->advance(seconds, calls);
    }
    // The front entry goes once the second has mixed in fully; the second is then the front and
    // shows at full weight.
    while (playing_.size() > 1 && std::next(playing_.begin())->age_ >= std::next(playing_.begin())->mixSeconds_) {
        playing_.pop_front();
    }
}

// Each entry poses its own copy of what the tracks below left, so an empty one fades back to that.
// A mix of 0 seconds never reaches smoothstep, whose edges would coincide.
void Track::apply(const Rig& rig, Pose& pose) const {
    const Pose below = pose;
    for (const TrackEntry& entry : playing_) {
        Pose own = below;
        if (entry.animation_) entry.animation_->apply(rig, entry.age_, entry.loop_, own);
        const bool mixing = &entry != &playing_.front() && entry.age_ < entry.mixSeconds_;
        blend(rig, pose, own, mixing ? glm::smoothstep(0.0f, entry.mixSeconds_, entry.age_) : 1);
    }
}

}  // namespace ringlight
