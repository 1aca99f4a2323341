/*
 * Works out a figure's pose at one moment of an animation. Each channel gets its own lagged time;
 * keys set its value, waves add to it, and a fade then blends the result with the pose that was
 * passed in. Animations must therefore be applied from the lowest track up.
 */
#include "engine/figure/animation.h"

#include <numbers>

namespace ringlight {
namespace {

/// A wave that lasts only part of an animation swells and dies in this time, so that nothing jumps.
constexpr float kWaveRampSeconds = 0.12f;

float between(const Rig& rig, int channel, float from, float to, float amount) {
    if (rig.isPicture(channel)) return amount < 0.5f ? from : to;
    return std::lerp(from, to, amount);
}

float keyed(const Animation& animation, const Rig& rig, int channel, float time) {
    const auto next = std::ranges::upper_bound(animation.keys, time, {}, &Animation::Key::time);
    if (next == animation.keys.begin()) return next->pose[channel];
    const auto& last = *std::prev(next);
    // A key without an ease is not approached: the pose before it holds until its time.
    if (next == animation.keys.end() || !next->ease) return last.pose[channel];
    const float amount = eased(*next->ease, (time - last.time) / (next->time - last.time));
    return between(rig, channel, last.pose[channel], next->pose[channel], amount);
}

float swing(const Animation::Wave& wave, float time, float length) {
    const float turns = (time - wave.from) / wave.period + wave.phase;
    const float angle = turns * std::numbers::pi_v<float>;
    // Both forms repeat once a period: a bounce peaks half-way through, a swing at the first
    // quarter.
    float value = wave.bounce ? std::abs(std::sin(angle)) : std::sin(2 * angle);
    // Outside its span the wave is clamped to 0. One that covers the whole animation is not
    // ramped, so a loop has no dip at its seam.
    if (wave.from > 0 || wave.to < length) {
        value *= std::clamp(std::min(time - wave.from, wave.to - time) / kWaveRampSeconds, 0.0f, 1.0f);
    }
    return value;
}

}  // namespace

void Animation::apply(const Rig& rig, float time, bool loop, Pose& pose) const {
    const auto timeOf = [&](int channel) {
        const float own = time - rig.lagOf(channel);
        // The floor also wraps times below 0, which lag can cause: -.5 in a length of 2 becomes
        // 1.5.
        return loop && length > 0 ? own - std::floor(own / length) * length : std::clamp(own, 0.0f, length);
    };
    const Pose below = fade > 0 ? pose : Pose{};
    // Keys assign and waves add, so this must come first, or waves would pile up on the pose
    // passed in.
    for (const int channel : channels) pose[channel] = keyed(*this, rig, channel, timeOf(channel));
    for (const Wave& wave : waves) {
        for (const auto& [channel, size] : wave.amplitudes)
            pose[channel] += size * swing(wave, timeOf(channel), length);
    }
    if (fade > 0) {
        // A loop fades only at its start. With a fade of .2, a time of .1 mixes both poses
        // equally.
        const float fromEnds = loop ? time : std::min(time, length - time);
        blend(rig, pose, below, 1 - glm::smoothstep(0.0f, fade, fromEnds));
    }
}

void blend(const Rig& rig, Pose& pose, const Pose& goal, float amount) {
    for (int channel = 0; channel < std::ssize(pose); ++channel) {
        pose[channel] = between(rig, channel, pose[channel], goal[channel], amount);
    }
}

}  // namespace ringlight
