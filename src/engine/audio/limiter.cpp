#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_decoder.h"

namespace ringlight {
namespace {

/// How quickly the gain comes back after a peak: slow enough not to be heard pumping.
constexpr float kReleaseSeconds = 0.1f;
const float kReleaseStep = 1 - std::exp(-1 / (kReleaseSeconds * kMixRate));

}  // namespace

Limiter::Limiter() {
    needed_.fill(1);
    released_.fill(1);
}

// Each frame leaves with the mean of the released gain over the last kLookAhead frames. Every gain in that mean is
// the least that some window of kLookAhead frames needed, and each such window holds the frame that is leaving, so
// the mean never exceeds what that frame needed.
void Limiter::process(std::span<float> stereo) {
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
        const float peak = std::max(std::abs(stereo[i]), std::abs(stereo[i + 1]));
        needed_[at_] = peak > kCeiling ? kCeiling / peak : 1.0f;
        const float held = std::ranges::min(needed_);
        release_ = held < release_ ? held : release_ + (held - release_) * kReleaseStep;
        releasedSum_ += release_ - released_[at_];
        released_[at_] = release_;
        const auto gain = static_cast<float>(releasedSum_ / kLookAhead);

        delayed_[2 * at_] = stereo[i];
        delayed_[2 * at_ + 1] = stereo[i + 1];
        at_ = (at_ + 1) % kLookAhead;
        // The oldest frame in the ring, now that the newest is in.
        stereo[i] = std::clamp(delayed_[2 * at_] * gain, -kCeiling, kCeiling);
        stereo[i + 1] = std::clamp(delayed_[2 * at_ + 1] * gain, -kCeiling, kCeiling);
    }
}

}  // namespace ringlight
