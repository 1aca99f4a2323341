// The clock that tells what a piece of work costs the processor.
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/time.h"

namespace ringlight {
namespace {

TEST(ThreadClock, CountsWorkAndNotSleep) {
    constexpr auto kSleep = std::chrono::milliseconds(100);
    constexpr auto kWork = std::chrono::milliseconds(5);
    const auto beforeSleep = ThreadClock::now();
    std::this_thread::sleep_for(kSleep);
    EXPECT_LT(ThreadClock::now() - beforeSleep, kSleep / 4);

    const auto beforeWork = ThreadClock::now();
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (ThreadClock::now() - beforeWork < kWork) ASSERT_LT(std::chrono::steady_clock::now(), giveUp);
}

}  // namespace
}  // namespace ringlight
