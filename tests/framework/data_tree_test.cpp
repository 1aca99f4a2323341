/*
 * Sends a tree of typed values through one preference string and back, then runs timers and quests
 * by themselves. Setting a value changes memory alone; a commit writes key;value; pairs whose keys
 * join the node indexes with dots, and loading turns a damaged value into its default and reports
 * it on stderr. The preferences and the wall clock are shared between tests, so those that depend
 * on them set them first.
 */
#include <gmock/gmock.h>

#include "engine/core/base64.h"
#include "engine/storage/preferences.h"
#include "framework/data/quest.h"
#include "framework/data/timer.h"

namespace ringlight {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// The 59 seconds are there to be lost: dates are stored to the minute, here as 10:15.
constexpr WallClock::TimePoint kMorning = std::chrono::local_days(2027y / 1 / 5) + 10h + 15min + 59s;

/// A node of every kind, loaded from the preference "g".
struct Tree : FunData {
    // The members below are built before this body runs, so load() finds the nodes it has to fill.
    Tree() : FunData(0) {
        setKey("k");
        setDataSaver(&store);
        load();
    }

    DataSaver store{"g"};
    intF& number = add<intF>(0, 7);
    int64F& large = add<int64F>(1);
    floatF& real = add<floatF>(2, 0.5f);
    boolF& flag = add<boolF>(3);
    stringF& text = add<stringF>(4);
    dateF& date = add<dateF>(5, kMorning);
    intArray& list = add<intArray>(6, -1);
    FunData& group = add<FunData>(7);
};

void storeText(const std::string& text) {
    Preferences::instance().setString("g", text);
}

std::string storedText() {
    return Preferences::instance().getString("g");
}

TEST(DataTree, OnlyACommitStoresAndItStoresEveryValueButNoUntouchedListOrGroup) {
    storeText("");
    Tree tree;
    tree.flag.setValue(true);
    EXPECT_EQ(storedText(), "");
    tree.list.commit();
    // Committing the list writes the whole tree: the changed flag, the defaults and even the empty
    // text, but neither k.6 nor k.7.
    EXPECT_EQ(storedText(), "k.0;7;k.1;0;k.2;0.5;k.3;1;k.4;;k.5;" + toBase64("2027-01-05 10:15") + ";");
}

TEST(DataTree, EveryKindOfValueComesBack) {
    storeText("");
    Tree before;
    before.large.setValue(INT64_MAX);
    before.real.setValue(1.2345678e-20f);
    // The text holds both separators of the stored format and a letter outside ASCII.
    before.text.setValue("a;b,ệ");
    before.list.addValue(4);
    before.list.setValueAt(3, 9);
    before.list.setValueAt(-1, 5);
    before.commit();

    const Tree after;
    EXPECT_EQ(after.large.value(), INT64_MAX);
    EXPECT_EQ(after.real.value(), 1.2345678e-20f);
    EXPECT_EQ(after.text.value(), "a;b,ệ");
    EXPECT_EQ(after.date.value(), kMorning - 59s);
    // Setting index 3 of a one-item list fills the gap with the default -1; index -1 was ignored.
    EXPECT_THAT(after.list.listValues(), ElementsAre(4, -1, -1, 9));
    EXPECT_EQ(after.list.getValueAt(4), -1);
}

TEST(DataTree, DamagedValuesReadAsDefaultsAreReportedAndSpareTheRest) {
    storeText("k.0;99999999999;k.1;1;k.1;2;k.2;nan;k.3;2;k.4;*;k.5;" + toBase64("2027-01-05 25:00") +
              ";k.6;1,x,3;other;kept;lone");
    testing::internal::CaptureStderr();
    Tree tree;
    const std::string report = testing::internal::GetCapturedStderr();
    for (const char* key : {"k.0", "k.1", "k.2", "k.4", "k.5", "k.6"}) EXPECT_THAT(report, HasSubstr(key));
    EXPECT_THAT(report, Not(HasSubstr("k.3")));

    tree.commit();
    // Of the two k.1 entries the later wins. A 2 counts as true without a report, the bad list
    // item alone becomes -1, and the unknown pair is kept, while the name without a value is
    // dropped.
    EXPECT_EQ(storedText(),
              "k.0;7;k.1;2;k.2;0.5;k.3;1;k.4;;k.5;" + toBase64("2027-01-05 10:15") + ";k.6;1,-1,3;other;kept;");
}

TEST(DataTree, ClearedChildrenLeaveTheMapAndCannotWriteToItAgain) {
    Tree tree;
    intF& cleared = tree.group.add<intF>(9);
    cleared.setValue(1);
    tree.group.clearChild();
    // A write through the old reference must not bring k.7.9 back.
    cleared.setValue(2);
    tree.group.add<boolF>(0);
    tree.group.add<boolF>(1);
    tree.save();
    // A group's own entry is its number of children, here the two new flags.
    EXPECT_EQ(tree.store.get("k.7"), "2");
    EXPECT_FALSE(tree.store.mapping.contains("k.7.9"));
}

TEST(Timer, CountsTheTimeThatTheGameWasClosed) {
    WallClock::set(kMorning);
    Tree before;
    before.add<TimerF>(8).startCD(86'400);
    before.commit();

    WallClock::set(kMorning + 10h);
    Tree after;
    TimerF& timer = after.add<TimerF>(8);
    // The timer joined after the constructor had loaded the tree, so it has to load itself.
    timer.load();
    // 86,400 s less 10 h leaves 50,400. The stored start lost its 59 s, so the timer seems to have
    // begun that much earlier.
    EXPECT_EQ(timer.secondsRemaining(), 50'400 - 59);
}

TEST(Timer, ADayOfFramesLastsADayAndTheEndIsCalledUntilARestart) {
    TimerF timer(0);
    int calls = 0;
    timer.onEndCallback = [&calls] { ++calls; };
    timer.startCD(86'400);
    int frames = 0;
    while (calls == 0) {
        TimerManager::instance.onUpdate(1 / 60.0f);
        ++frames;
    }
    // 5,184,000 steps of 1/60 s must add up to a day within one frame, so rounding errors may not
    // pile up.
    EXPECT_NEAR(frames, 86'400 * 60, 1);

    TimerManager::instance.onUpdate(1);
    timer.startCD(10);
    TimerManager::instance.onUpdate(1);
    // The update after the end called back a second time; the restart then kept the third update
    // quiet.
    EXPECT_EQ(calls, 2);
}

TEST(Quest, CountsOnlyItsOwnEventsUntilItIsComplete) {
    QuestF quest(0);
    quest.setData(3, 10, 7);
    EXPECT_FALSE(quest.increase(2, 1, 7));
    // Type and detail must both match, and -1 does not stand for any detail.
    EXPECT_FALSE(quest.increase(3, 1, -1));
    EXPECT_TRUE(quest.increase(3, 3, 7));

    quest.checkType = QuestF::CheckType::Value;
    // Value takes the amount as a level reached, so 2 after 3 does not lower the progress, though
    // the event still counts as the quest's own.
    EXPECT_TRUE(quest.increase(3, 2, 7));
    EXPECT_EQ(quest.progressText(), "3/10");

    quest.checkType = QuestF::CheckType::Add;
    EXPECT_TRUE(quest.increase(3, INT32_MAX, 7));
    // 3 + INT32_MAX would overflow an int; the progress stops at the target.
    EXPECT_EQ(quest.progressText(), "10/10");
    EXPECT_EQ(quest.progress(), 1);
    EXPECT_FALSE(quest.increase(3, 1, 7));
}

}  // namespace
}  // namespace ringlight
