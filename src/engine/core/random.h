// All chance in the game, from one seed.
#pragma once

#include <cstdint>

namespace ringlight {

class RandomStream {
public:
    explicit constexpr RandomStream(std::uint64_t seed) : state_(seed) {}

    /// Uniform draws; both ends are included.
    int integer(int low, int high);
    float number(float low = 0, float high = 1);

private:
    std::uint64_t next();

    std::uint64_t state_;
};

namespace Random {

void seed(std::uint64_t seed);

/// Uniform draws for what the game decides; both ends are included.
int integer(int low, int high);
float number(float low = 0, float high = 1);

/// For what is only seen, so that a change to a sparkle does not change how a seed plays.
RandomStream& cosmetic();

}  // namespace Random

}  // namespace ringlight
