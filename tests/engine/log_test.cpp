// The log: a line that cannot be made or written is lost, and nothing else happens.
#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace ringlight {
namespace {

/// A value whose formatter throws something that is no standard exception.
struct Unprintable {};

}  // namespace
}  // namespace ringlight

template <>
struct fmt::formatter<ringlight::Unprintable> : fmt::formatter<int> {
    [[noreturn]] auto format(ringlight::Unprintable, format_context&) const -> format_context::iterator {
        throw 7;  // NOLINT(hicpp-exception-baseclass): what the log must survive
    }
};

namespace ringlight {
namespace {

TEST(Log, ALineWhoseFormattingThrowsAnythingIsLostAndTheGameGoesOn) {
    testing::internal::CaptureStderr();
    logLine("before {} after", Unprintable{});
    logLine("the next line");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "A line of the log was lost.\nthe next line\n");
}

}  // namespace
}  // namespace ringlight
