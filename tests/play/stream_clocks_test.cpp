// The clocks that time a stream's interruptions, on their own, in the running game.
#include "screens/live/stream_clocks.h"
#include "framework/views/ui_manager.h"
#include "screens/transitions/wipe.h"
#include "support/play_test.h"

namespace ringlight {
namespace {

// Seconds per step: the two and a half seconds of a countdown take 25 steps.
constexpr float kFrame = 0.1f;

using StreamClocks = PlayTest;

TEST_F(StreamClocks, ATimerFiresOncePerStepOnlyWhileUnlockedAndHeldAndNeverWhileParked) {
    int firings = 0;
    bool allowed = true;
    // The condition reads allowed by reference, so changing the variable takes effect at the next
    // update.
    TimeCount timer{
        .interval = 1, .onCoundDown = [&](TimeCount&) { ++firings; }, .updateCondition = [&] { return allowed; }};
    timer.update(5);
    EXPECT_EQ(firings, 0) << "locked";

    timer.isUnlocked = true;
    // Five intervals pass in one update, yet the timer fires once and starts again from 0.
    timer.update(5);
    EXPECT_EQ(firings, 1) << "the time beyond the interval is dropped";
    EXPECT_EQ(timer.secondsElapsed, 0);

    allowed = false;
    timer.update(5);
    EXPECT_EQ(firings, 1) << "held by its condition";

    allowed = true;
    timer.park();
    for (int i = 0; i < 100; ++i) timer.update(1000);
    EXPECT_EQ(firings, 1) << "parked";
    // Setting the elapsed time back to 0 ends the parking, and one full interval then fires again.
    timer.secondsElapsed = 0;
    timer.update(1);
    EXPECT_EQ(firings, 2);
}

TEST_F(StreamClocks, ASlotCuesAtOnceOpensTwoAndAHalfSecondsLaterAndHoldsBackTheSlotsAfterIt) {
    launch();
    std::vector<std::string> log;
    // The name and due are captured by value because the callbacks outlive this call; the log is
    // shared by reference.
    const auto slot = [&log](const std::string& name, bool due) {
        return PendingPopup{.callbackSendEvent = [&log, name] { log.push_back(name + " cue"); },
                            .callbackShowPopup = [&log, name] { log.push_back(name + " popup"); },
                            .updateCondition = [due] { return due; }};
    };
    PendingPopup first = slot("first", true);
    PendingPopup second = slot("second", false);
    second.start();
    const auto step = [&] {
        for (PendingPopup* each : {&first, &second}) {
            // A slot that returns true ends the step, so those after it get no time. The order of
            // the list is thus their priority.
            if (each->update(kFrame)) return;
        }
    };

    step();
    EXPECT_TRUE(first.popupPending) << "its condition makes it wait, and the chain goes on";
    EXPECT_EQ(log, (std::vector<std::string>{"second cue"}));
    log.clear();

    // Under a popup nothing counts.
    uiManager().showPopup<UIViewTransistion>(PopupLayer::Transition).setLoading([] {});
    // Fifty steps are 5 seconds, twice a full countdown, so a slot that still counted would have
    // logged something.
    for (int i = 0; i < 50; ++i) step();
    EXPECT_TRUE(log.empty());
    game().wait(2);

    const auto stepsUntil = [&](const std::string& entry) {
        int steps = 0;
        // The limit of 100 steps ends the loop if the entry never comes.
        while (steps < 100 && (log.empty() || log.back() != entry)) {
            step();
            ++steps;
        }
        return steps;
    };
    EXPECT_NEAR(stepsUntil("first popup"), 25, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"first cue", "first popup"}));
    EXPECT_FALSE(first.popupPending);

    // The second kept what was left of its countdown, and is not cued again.
    first.updateCondition = [] { return false; };
    // The second slot had used about one of its 25 steps before the first took over, which leaves
    // 24.
    EXPECT_NEAR(stepsUntil("second popup"), 24, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"first cue", "first popup", "second popup"}));
}

}  // namespace
}  // namespace ringlight
