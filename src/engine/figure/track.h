// One line of a figure's animations: the one that plays, those it is taking over from, and those that wait.
#pragma once

#include <list>

#include "engine/core/object.h"
#include "engine/figure/animation.h"

namespace ringlight {

/// One playing of an animation. Keep no reference to it beyond the call that gave it.
class TrackEntry {
public:
    /// With no animation the entry is empty: it lets the tracks below show, and lasts as long as its mix.
    TrackEntry(const Animation* animation, bool loop, float mixSeconds)
        : animation_(animation), loop_(loop), mixSeconds_(mixSeconds) {}

    /// Calls each time the animation reaches its end, unless it has been replaced or `owner` has gone.
    TrackEntry& onComplete(Object& owner, Action action);
    /// Calls for each of the animation's events, on the same terms.
    TrackEntry& onEvent(Object& owner, std::function<void(const std::string& name)> handler);

    /// The animation's name; that of an empty entry is empty.
    std::string_view name() const { return animation_ ? animation_->name : std::string_view{}; }
    bool loops() const { return loop_; }

private:
    friend class Track;

    float length() const { return animation_ ? animation_->length : mixSeconds_; }
    /// Plays on, but not past an end, and returns the seconds left over.
    float advance(float seconds, std::vector<Action>& calls);

    const Animation* animation_;
    bool loop_;
    float mixSeconds_;
    /// Since it began, and within the present round.
    float age_ = 0;
    float time_ = 0;
    std::size_t nextEvent_ = 0;
    bool atEnd_ = false;
    Action completed_;
    std::function<void(const std::string&)> eventHandler_;
};

class Track {
public:
    /// Plays at once and drops what was waiting.
    TrackEntry& set(TrackEntry entry);
    /// Plays when all before it have ended; a loop ends with its present round.
    TrackEntry& queue(TrackEntry entry);
    TrackEntry* current() { return playing_.empty() ? nullptr : &playing_.back(); }

    /// The callbacks that fall due are left in `calls`, since they may well change the track.
    void advance(float seconds, std::vector<Action>& calls);
    void apply(const Rig& rig, Pose& pose) const;

private:
    /// The last one is current; the others are being mixed out.
    std::list<TrackEntry> playing_;
    std::list<TrackEntry> waiting_;
};

}  // namespace ringlight
