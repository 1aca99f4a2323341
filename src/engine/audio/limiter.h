// Keeps the sum of everything that plays under a ceiling, turning it down smoothly just before a peak would pass.
#pragma once

#include <array>
#include <span>

namespace ringlight {

class Limiter {
public:
    /// Full scale is 1.
    static constexpr float kCeiling = 0.891f;  // -1 dBFS
    /// 1.5 ms: as long as the gain takes to come down, and so as long as the sound is held back.
    static constexpr std::size_t kLookAhead = 64;

    Limiter();

    /// Stereo, interleaved, in place; what comes out is `kLookAhead - 1` frames late.
    void process(std::span<float> stereo);

private:
    /// Each ring holds the last `kLookAhead` frames.
    std::array<float, 2 * kLookAhead> delayed_{};
    /// The gain that each of them needed.
    std::array<float, kLookAhead> needed_{};
    /// The held gain after its release, averaged over the look-ahead so that it bends instead of stepping.
    std::array<float, kLookAhead> released_{};
    double releasedSum_ = kLookAhead;
    float release_ = 1;
    std::size_t at_ = 0;
};

}  // namespace ringlight
