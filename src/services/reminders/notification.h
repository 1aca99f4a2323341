// Replaces the pending reminders, at every launch, by a fresh series for the next four weeks.
#pragma once

#include "engine/scene/component.h"

namespace ringlight {

class Notification : public Component {
private:
    void start() override;
    static void ClearAllNotifications();
    static void InitializeAndroidNotifications();
    static void SendNotif();
    static void ScheduleNotification(WallClock::TimePoint dataTimeShow);
};

}  // namespace ringlight
