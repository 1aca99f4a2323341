// Nothing dangles: work ends with its owner, whenever that owner goes.
#include "engine/core/main_thread.h"
#include "support/stage_test.h"

namespace ringlight {
namespace {

using test::playFrames;
using testing::ElementsAre;
using Log = std::vector<std::string>;

struct Ping {};

// Writes every callback of its life into a log owned by the test. It holds only a reference, so
// the log is declared before the stage and outlives it.
class Probe : public Component {
public:
    explicit Probe(Log& log) : log_(log) {}

    // Destroys its own node halfway. The lines up to the next co_await still run, as the node
    // lives until the end of the frame, but the routine is never resumed after that.
    Routine countThenDie() {
        Routine inner = noteAfter(0.5f, "inner");
        co_await inner;
        node().destroy();
        log_.push_back("still alive in this frame");
        co_await nextFrame();
        log_.push_back("too late");
    }

    // The note is taken by value: the coroutine keeps its own copy while it waits, whereas a
    // reference could outlive the caller's string.
    Routine noteAfter(float delay, std::string note) {
        co_await seconds(delay);
        log_.push_back(note);
    }

private:
    void awake() override { log_.push_back("awake"); }
    void onEnable() override { log_.push_back("enable"); }
    void start() override { log_.push_back("start"); }
    void onDisable() override { log_.push_back("disable"); }
    void onDestroy() override { log_.push_back("destroy"); }

    Log& log_;
};

TEST(Lifetime, CallbacksComeOnceAndInOrderAndDestructionWaitsForTheEndOfTheFrame) {
    Log log;
    const FreshStage fresh;
    Node& parent = Stage::scene().addChild("parent");
    // The parent is hidden before the probe is added, so not even awake may come until it is
    // shown.
    parent.setActive(false);
    const Ref<Probe> probe = parent.addChild("child").add<Probe>(log);
    playFrames(1);
    EXPECT_THAT(log, ElementsAre());

    parent.setActive(true);
    playFrames(2);
    parent.destroy();
    // destroy() only marks the node, so the reference holds until the next frame has ended. Then
    // it tests as false, and using it throws instead of touching freed memory.
    EXPECT_TRUE(probe);
    playFrames(1);
    EXPECT_THAT(log, ElementsAre("awake", "enable", "start", "disable", "destroy"));
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->isActive(), std::logic_error);
}

/// Notes each phase that it is called in, and may change the tree in its update.
class PhaseProbe : public Component {
public:
    PhaseProbe(Log& log, std::string name) : log_(log), name_(std::move(name)) {}

    std::function<void()> onUpdate;

private:
    void update() override {
        log_.push_back(name_ + " update");
        // The function is moved out before it is called, so it runs once and may change the probe
        // or its node freely.
        if (onUpdate) std::exchange(onUpdate, {})();
    }
    void lateUpdate() override { log_.push_back(name_ + " late"); }

    Log& log_;
    std::string name_;
};

TEST(Lifetime, EachPhaseOfAFrameFollowsTheTreeAsTheOneBeforeLeftIt) {
    Log log;
    const FreshStage fresh;
    Node& first = Stage::scene().addChild("first");
    Node& second = Stage::scene().addChild("second");
    first.add<PhaseProbe>(log, "first").onUpdate = [&] {
        second.setActive(false);
        first.addChild("child").add<PhaseProbe>(log, "child");
    };
    second.add<PhaseProbe>(log, "second");
    playFrames(1);
    // Hiding the second node takes effect within the same update phase. The child added in that
    // phase misses the update but is there for the late one.
    EXPECT_THAT(log, ElementsAre("first update", "first late", "child late"));

    log.clear();
    second.setActive(true);
    // Moving the node to the front changes the order of the calls too; a parent still comes before
    // its child.
    second.setSiblingIndex(0);
    playFrames(1);
    EXPECT_THAT(
        log, ElementsAre("second update", "first update", "child update", "second late", "first late", "child late"));
}

TEST(Lifetime, AnOwnerMayDieInTheMiddleOfItsRoutine) {
    Log log;
    const FreshStage fresh;
    auto& probe = Stage::scene().addChild("probe").add<Probe>(log);
    probe.startRoutine(probe.countThenDie());
    probe.callAfter(1, [&] { log.push_back("too late"); });
    // Frames last 1/60 s, so 29 of them stop just short of the half second and the 30th holds the
    // whole ending.
    playFrames(29);
    log.clear();
    playFrames(1);
    EXPECT_THAT(log, ElementsAre("inner", "still alive in this frame", "disable", "destroy"));
    playFrames(60);
    EXPECT_EQ(log.back(), "destroy");
}

TEST(Lifetime, HidingStopsRoutinesButNotDelayedCalls) {
    Log log;
    const FreshStage fresh;
    auto& probe = Stage::scene().addChild("probe").add<Probe>(log);
    probe.startRoutine(probe.noteAfter(0.1f, "routine"));
    probe.callAfter(0.1f, [&] { log.push_back("call"); });
    probe.setActive(false);
    // Drops the notes of waking and hiding, leaving only what comes after the probe was hidden.
    log.clear();
    playFrames(30);
    EXPECT_THAT(log, ElementsAre("call"));
}

TEST(Lifetime, ATweenEndsWithItsOwnerAndItsCallbacksWithTheirListener) {
    const FreshStage fresh;
    auto owner = std::make_unique<Object>();
    int updates = 0;
    owner->tween(0, 1, 1, [&](float) {
        // The owner dies inside the callback of its own tween, which must still return properly
        // and then never be called again.
        if (++updates == 3) owner.reset();
    });

    auto listener = std::make_unique<Object>();
    Node& node = Stage::scene().addChild("node");
    node.moveToX(5, 0.5f).onComplete(*listener, [] { FAIL() << "its listener is gone"; });
    // Only the callback goes with the listener. The tween belongs to the node, which lives on, and
    // so it still reaches 5.
    listener.reset();

    playFrames(60);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(node.position.x, 5);
}

TEST(Lifetime, ListenersMayComeAndGoInTheMiddleOfAMessage) {
    Log log;
    const FreshStage fresh;
    auto first = std::make_unique<Object>();
    auto second = std::make_unique<Object>();
    Object third;
    // While the first message is being delivered, a listener that is gone is skipped, and one that
    // has just joined has to wait for the next message. This one also goes on using its captures
    // after freeing its own owner.
    first->subscribe<Ping>([&] {
        first.reset();
        second.reset();
        third.subscribe<Ping>([&] { log.push_back("newcomer"); });
        log.push_back("first");
    });
    second->subscribe<Ping>([&] { log.push_back("second"); });
    third.subscribe<Ping>([&] { log.push_back("third"); });

    raise(Ping{});
    playFrames(1);
    raise(Ping{});
    // Removes both of the object's listeners for this message, so the third raise adds nothing to
    // the log.
    third.unsubscribe<Ping>();
    raise(Ping{});
    EXPECT_THAT(log, ElementsAre("first", "third", "third", "newcomer"));
}

TEST(Tween, BeginsFromTheValueAfterItsDelayAndLoopsBackAndForth) {
    const FreshStage fresh;
    Node& node = Stage::scene().addChild("node");
    bool completed = false;
    node.moveToX(20, 1).delay(0.5f).ease(Ease::Linear).loops(2, Loop::Yoyo).onComplete(node, [&] { completed = true; });
    // A quarter of a second is still inside the delay, so the tween must start from the 10 set
    // next. After 60 frames it is half way, at 15; after 105 it is 0.25 s into the way back, at 20
    // - 2.5 = 17.5; after 150 it ends at 10 again.
    playFrames(15);
    node.position.x = 10;
    playFrames(45);
    EXPECT_NEAR(node.position.x, 15, 0.01);
    playFrames(45);
    EXPECT_NEAR(node.position.x, 17.5, 0.01);
    playFrames(45);
    EXPECT_EQ(node.position.x, 10);
    EXPECT_TRUE(completed);
}

TEST(Stage, GameTimeStandsStillWhileSuspendedAwayOrScaledToNothingAndAStallIsClamped) {
    const FreshStage fresh;
    // The plus signs turn the functions and the lambda into plain function pointers, as a braced
    // list needs elements of one type.
    for (const auto& pause : {+Stage::setSuspended, +Stage::setInBackground, +[](bool on) { Time::setScale(!on); }}) {
        pause(true);
        playFrames(10);
        pause(false);
    }
    EXPECT_EQ(Time::now(), 0);
    // A step of a whole minute counts only as the longest frame allowed.
    Stage::step(60);
    EXPECT_EQ(Time::now(), Time::kLongestFrame);
}

TEST(MainThread, RunsWorkTwoFramesAfterPickingItUp) {
    Log log;
    const FreshStage fresh;
    // Posted first but run last, which shows that it does not share the queue's order with the two
    // below.
    MainThread::postDelayed([&] { log.push_back("delayed"); });
    MainThread::post([&] { log.push_back("a"); });
    MainThread::post([&] { log.push_back("b"); });
    playFrames(2);
    EXPECT_THAT(log, ElementsAre());
    playFrames(1);
    EXPECT_THAT(log, ElementsAre("a", "b"));
    playFrames(60);
    EXPECT_EQ(log.back(), "delayed");
}

}  // namespace
}  // namespace ringlight
