/*
 * Turns a subscriber count into the bar's height by finding the first row not yet passed and
 * interpolating towards it.
 */
#include "screens/rewards/sub_reward_bar.h"

namespace ringlight {
namespace {
constexpr float kReach = 75;
}

float subToProgress(std::span<const int> counts, float subscribers) {
    if (counts.empty()) return 0;
    float belowHeight = 0;
    float belowCount = 0;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const float height = kSubRowSpacing * static_cast<float>(i + 1);
        const auto count = static_cast<float>(counts[i]);
        if (subscribers <= count) {
            // Counts that do not rise would make the divisor below zero or negative.
            if (count <= belowCount) return height + kReach;
            // With counts 10 and 30, 20 subscribers are halfway through the second span: 290 + 365
            // * 10 / 20 = 472.5.
            return belowHeight + (height - belowHeight + kReach) * (subscribers - belowCount) / (count - belowCount);
        }
        belowHeight = height;
        belowCount = count;
    }
    const float top = kSubRowSpacing * static_cast<float>(counts.size());
    if (belowCount <= 0) return top;
    return top + (top - kReach) * (subscribers - belowCount) / belowCount;
}

}  // namespace ringlight
