// The fixture of the tests that play the real game with its real content.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "playtest/driver.h"

namespace ringlight {

class PlayTest : public testing::Test {
protected:
    PlayTest();
    ~PlayTest() override;

    /// Starts the game on the test's folder and plays until it is wired: the save is loaded, the splash still up.
    playtest::Driver& launch();
    /// Plays through the consent popup and the splash into the first mode.
    void finishSplash();
    playtest::Driver& game() { return *game_; }
    /// Game time until the condition holds, which it must within the driver's patience.
    double secondsUntil(const std::function<bool()>& condition);
    /// Every analytics event sent on the test's folder so far, a line each.
    std::string analytics() const;
    /// Whether the effect is sounding now.
    static bool hears(std::string_view clip);

    /// Plays a whole run in a process of its own and quits it, so that the next `launch` is a restart.
    /// It must come before this process's own `launch`.
    void inEarlierRun(const Action& run);
    /// Ends an earlier run as a killed game does once the disk has had its second: nothing more is committed.
    [[noreturn]] void killedHere();

    /// Change them before `launch`.
    playtest::Options options;

private:
    std::optional<playtest::Driver> game_;
};

}  // namespace ringlight
