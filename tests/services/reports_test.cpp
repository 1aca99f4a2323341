// What the services leave in the player's folder: analytics and reminders.
#include <set>

#include "services/analytics/firebase_tracking.h"
#include "services/services_test.h"

namespace ringlight::test {
namespace {

using Reports = ServicesTest;

TEST_F(Reports, EventsKeepTheOrderAndKindsOfTheirParametersAndTheFileIsRotated) {
    // The keys are out of alphabetical order, so sorting would show, and 1LL << 40 does not fit 32
    // bits.
    FirebaseTracking::logEvent("kinds", {{"z", "text"}, {"a", 1LL << 40}, {"m", 0.5f}});
    EXPECT_EQ(events("kinds").at(0).dump(), R"({"z":"text","a":1099511627776,"m":0.5})");

    for (int i = 0; i < 25; ++i) FirebaseTracking::logEvent("long", {{"text", std::string(99'000, 'x')}});
    // Ten lines of some 99,000 characters fit under the limit of 1,000,000 bytes and an eleventh
    // does not. The 25 events therefore fall into files of 10, 10 and 5, and events() reads only
    // the current one.
    EXPECT_EQ(events("long").size(), 5);
    EXPECT_LE(file_size(folder / "analytics.jsonl.1"), 1'000'000);
}

TEST_F(Reports, EachLaunchReplacesTheRemindersAndAddsOneTodayIfThereIsTime) {
    struct Launch {
        std::chrono::minutes at;
        std::size_t count;
        std::string first;
    };
    std::set<std::string> titles;
    // A slot at 12:00 or 21:00 today counts only if it is more than three hours away: 8:59 still
    // gets noon, 9:00 gets the evening, and 18:00 gets none, leaving the 18 of later days.
    for (const Launch& launch : std::vector<Launch>{
             {8h + 59min, 19, "2027-01-05T12:00:00"},
             {9h, 19, "2027-01-05T21:00:00"},
             {17h + 59min, 19, "2027-01-05T21:00:00"},
             {18h, 18, "2027-01-06T12:00:00"},
         }) {
        WallClock::set(kToday + launch.at);
        stage("<Notification/>");
        settle();

        const Json reminders = Json::parse(std::ifstream(folder / "notifications.json"));
        ASSERT_EQ(reminders.size(), launch.count) << launch.first;
        EXPECT_EQ(reminders.front()["time"], launch.first);
        EXPECT_EQ(reminders.back()["time"], "2027-02-02T21:00:00");
        for (const Json& reminder : reminders) titles.insert(reminder["title"].get<std::string>());
    }
    EXPECT_EQ(titles.size(), 3);
}

}  // namespace
}  // namespace ringlight::test
