/*
 * Turns amounts and durations into short display text. toKMB picks a band and scales the number in
 * whole steps, or groups the digits when no band is reached. formatTime rounds to milliseconds and
 * leaves out leading days and hours that are zero.
 */
#include "framework/util/extends.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>

namespace ringlight::Extends {
namespace {

constexpr std::int64_t kThousand = 1'000;
constexpr std::int64_t kMillion = kThousand * kThousand;
constexpr std::int64_t kBillion = kMillion * kThousand;
constexpr std::int64_t kTrillion = kBillion * kThousand;

struct Band {
    std::int64_t from;
    std::int64_t unit;
    int decimals;
    char suffix;
};

// Sorted from the highest start down, since toKMB takes the first match. From 100 billion the unit
// is already the trillion, so 150 billion reads 0.15T.
constexpr Band kBands[] = {
    {kTrillion, kTrillion, 1, 'T'},       {100 * kBillion, kTrillion, 2, 'T'}, {10 * kBillion, kBillion, 1, 'G'},
    {kBillion, kBillion, 2, 'G'},         {100 * kMillion, kMillion, 1, 'M'},  {kMillion, kMillion, 2, 'M'},
    {100 * kThousand, kThousand, 1, 'k'}, {10 * kThousand, kThousand, 2, 'k'},
};

/// In whole numbers, so that a half always rounds up: 12.345 is a little less than that as a double.
std::string abbreviate(std::int64_t num, const Band& band) {
    const std::int64_t stepsPerUnit = band.decimals == 1 ? 10 : 100;
    const std::int64_t step = band.unit / stepsPerUnit;
    // 12,345 has a step of 10: 1,234 steps and a remainder of 5, which rounds up to 1,235 and
    // reads 12.35k.
    const std::int64_t steps = num / step + (num % step * 2 >= step ? 1 : 0);
    // Padding keeps 1,205 steps at 12.05, not 12.5.
    std::string text = fmt::format("{}.{:0{}}", steps / stepsPerUnit, steps % stepsPerUnit, band.decimals);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text + band.suffix;
}

std::string groupThousands(std::int64_t num) {
    std::string text = std::to_string(num);
    // Steps over the sign, so that -123 does not become -,123.
    const int firstDigit = num < 0 ? 1 : 0;
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(text.begin() + at, ',');
    return text;
}

}  // namespace

std::string toKMB(std::int64_t num) {
    for (const Band& band : kBands) {
        if (num >= band.from) return abbreviate(num, band);
    }
    return groupThousands(num);
}

std::string formatTime(double totalSeconds) {
    using namespace std::chrono;
    // A negative time reads 00:00, and rounding here turns 59.9996 into 01:00.
    const milliseconds total{std::llround(std::max(totalSeconds, 0.0) * 1000)};
    const days wholeDays = floor<days>(total);
    const hh_mm_ss rest{total - wholeDays};
    std::string text = fmt::format("{:02}:{:02}", rest.minutes().count(), rest.seconds().count());
    if (wholeDays.count() > 0) return fmt::format("{:02}:{:02}:{}", wholeDays.count(), rest.hours().count(), text);
    if (rest.hours().count() > 0) return fmt::format("{:02}:{}", rest.hours().count(), text);
    return text;
}

}  // namespace ringlight::Extends
