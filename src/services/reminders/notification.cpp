/*
 * Cancels what is pending, registers the channel and then schedules a new series. The cancelling
 * has to come first, or it would remove the new reminders too. Nine days at two times each make 18
 * reminders, and today may add one more.
 */
#include "services/reminders/notification.h"

#include "engine/core/random.h"
#include "platform/platform.h"

namespace ringlight {
namespace {

using namespace std::chrono;

const ComponentType<Notification> type;

constexpr const char* kChannel = "default_channel";
constexpr int kDefaultImportance = 3;
constexpr hours kTimesOfDay[] = {12h, 21h};
constexpr int kDaysAhead[] = {1, 2, 3, 4, 5, 6, 7, 14, 28};
/// A player who is here now needs no reminder this soon.
constexpr hours kTooSoon = 3h;

struct Wording {
    const char* title;
    const char* text;
};

constexpr Wording kWordings[] = {
    {"The new day has come🌺", "Claim your money💸"},
    {"You have 100 new followers 💖💌", "Let's check now🎁"},
    {"Time to be a superstar💫", "Livestream now 🤩"},
};

}  // namespace

void Notification::start() {
    ClearAllNotifications();
    InitializeAndroidNotifications();
}

void Notification::ClearAllNotifications() {
    Platform::notifications->cancelAll();
}

void Notification::InitializeAndroidNotifications() {
    Platform::notifications->registerChannel(
        {kChannel, "Default Channel", "Generic notifications", kDefaultImportance});
    SendNotif();
}

void Notification::SendNotif() {
    const WallClock::TimePoint now = WallClock::now();
    const local_days today = floor<days>(now);
    const hours hour = floor<hours>(now - today);
    // Takes the first time that is far enough off, so kTimesOfDay must stay in ascending order.
    // The current hour is rounded down: at 8:59 the gap to 12:00 counts as four hours and noon is
    // chosen, at 9:00 it is exactly three and 21:00 is chosen, and from 18:00 on today gets none.
    const auto* laterToday = std::ranges::find_if(kTimesOfDay, [hour](hours time) { return time - hour > kTooSoon; });
    if (laterToday != std::end(kTimesOfDay)) ScheduleNotification(today + *laterToday);

    for (const int ahead : kDaysAhead) {
        for (const hours time : kTimesOfDay) ScheduleNotification(today + days{ahead} + time);
    }
}

void Notification::ScheduleNotification(WallClock::TimePoint dataTimeShow) {
    // Drawn anew for each reminder, so two in a row may carry the same text.
    const Wording& wording = kWordings[Random::integer(0, std::ssize(kWordings) - 1)];
    Platform::notifications->send({wording.title, wording.text, "icon_0", dataTimeShow}, kChannel);
}

}  // namespace ringlight
