/*
 * Checks the text made from numbers and durations against tables, and that random picks and
 * shuffles can give all their results.
 */
#include "framework/util/extends.h"

#include <gtest/gtest.h>

#include <set>

namespace ringlight {
namespace {

TEST(Extends, NumbersAreAbbreviatedByBand) {
    // Thousands keep two decimals below 100,000 and one above, without trailing zeros. A band can
    // start below its unit: 500,000,000,000 is already 0.5T.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},
        {-500, "-500"},
        {-1'234'567, "-1,234,567"},
        {9'999, "9,999"},
        {10'000, "10k"},
        {12'050, "12.05k"},
        {12'345, "12.35k"},
        {99'999, "100k"},
        {123'456, "123.5k"},
        {1'500'000, "1.5M"},
        {123'460'000, "123.5M"},
        {2'000'000'000, "2G"},
        {25'040'000'000, "25G"},
        {500'000'000'000, "0.5T"},
        {1'260'000'000'000, "1.3T"},
        {INT64_MAX, "9223372T"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(Extends::toKMB(number), text);
}

TEST(Extends, TimesShowOnlyTheUnitsThatTheyNeed) {
    // Seconds are cut, not rounded, so 59.9 shows 59; but 59.9996, less than a millisecond short,
    // counts as 60.
    const std::pair<double, const char*> cases[] = {
        {59.9, "00:59"}, {59.9996, "01:00"}, {3'725, "01:02:05"}, {86'400, "01:00:00:00"}, {90'061, "01:01:01:01"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Extends::formatTime(seconds), text);
}

TEST(Extends, ShufflesAndPicksReachEveryOutcome) {
    // The seed makes the run repeatable. A fair shuffle would miss one of the six orders in 200
    // rounds about once in 10^15 runs.
    Random::seed(1);
    std::set<std::array<int, 3>> orders;
    std::set<int> picks;
    for (int i = 0; i < 200; ++i) {
        std::array list{1, 2, 3};
        picks.insert(Extends::random(list));
        Vector3Extensions::shuffle(list);
        orders.insert(list);
    }
    EXPECT_EQ(picks.size(), 3u);
    EXPECT_EQ(orders.size(), 6u);
}

}  // namespace
}  // namespace ringlight
