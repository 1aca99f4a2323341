#include "engine/core/random.h"

namespace ringlight {
namespace {

RandomStream playStream{1};
RandomStream cosmeticStream{~1ULL};

}  // namespace

// SplitMix64: unlike the standard distributions, it gives the same numbers with every standard library.
std::uint64_t RandomStream::next() {
    std::uint64_t z = state_ += 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int RandomStream::integer(int low, int high) {
    if (high <= low) return low;
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
}

float RandomStream::number(float low, float high) {
    constexpr int kSteps = 1 << 24;  // as many as a float can tell apart between 0 and 1
    return low + (high - low) * (static_cast<float>(integer(0, kSteps)) / kSteps);
}

void Random::seed(std::uint64_t seed) {
    playStream = RandomStream{seed};
    cosmeticStream = RandomStream{~seed};
}

int Random::integer(int low, int high) {
    return playStream.integer(low, high);
}
float Random::number(float low, float high) {
    return playStream.number(low, high);
}
RandomStream& Random::cosmetic() {
    return cosmeticStream;
}

}  // namespace ringlight
