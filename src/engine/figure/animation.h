// One movement of a figure: whole poses at moments in time, with waves added on top.
#pragma once

#include <string>
#include <vector>

#include "engine/figure/rig.h"
#include "engine/tween/ease.h"

namespace ringlight {

struct Animation {
    struct Key {
        float time = 0;
        /// How the pose is reached from the one before; with none it is taken at a stroke.
        std::optional<Ease> ease;
        Pose pose;
    };

    struct Wave {
        float period = 1;
        float phase = 0;
        float from = 0;
        float to = 0;
        /// Hops on one side of the pose instead of swinging through it.
        bool bounce = false;
        std::vector<std::pair<int, float>> amplitudes;
    };

    struct Event {
        float time = 0;
        std::string name;
    };

    /// Moves the channels that this animation names to where they are `time` seconds in, and leaves the others.
    void apply(const Rig& rig, float time, bool loop, Pose& pose) const;

    std::string name;
    float length = 0;
    /// Seconds in which it emerges from the tracks below at its start, and sinks back into them at its end.
    float fade = 0;
    std::vector<int> channels;
    /// In order of time; there is always one at least.
    std::vector<Key> keys;
    std::vector<Wave> waves;
    std::vector<Event> events;
};

/// Moves `pose` part of the way to `goal`. Pictures cannot be mixed, so they change half-way.
void blend(const Rig& rig, Pose& pose, const Pose& goal, float amount);

}  // namespace ringlight
