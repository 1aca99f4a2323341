// The clock that tells what a piece of work costs the processor, and the wall clock that a test may set.
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/time.h"
#include "engine/scene/stage.h"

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

TEST(WallClock, ATimeGivenByARunLastsUntilTheStageShutsDown) {
    using namespace std::chrono_literals;
    const WallClock::TimePoint given = std::chrono::local_days(std::chrono::year{2099} / 1 / 5) + 10h;
    WallClock::set(given);
    Stage::step(1.5f);
    EXPECT_EQ(WallClock::now(), given + 1500ms);

    Stage::shutDown();
    const auto device = std::chrono::system_clock::now();
    EXPECT_LT(std::chrono::abs(WallClock::utcNow() - device), 1min) << "the device's clock again";
}

}  // namespace
}  // namespace ringlight
