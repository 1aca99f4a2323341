// Notifications that the device shows by itself at a set time.
#pragma once

#include <string>

#include "engine/core/time.h"

namespace ringlight {

class NotificationService {
public:
    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        int importance = 0;
    };

    struct Message {
        std::string title;
        std::string text;
        std::string smallIcon;
        WallClock::TimePoint fireTime;
    };

    virtual ~NotificationService() = default;

    virtual void cancelAll() = 0;
    virtual void registerChannel(const Channel& channel) = 0;
    virtual void send(const Message& message, const std::string& channelId) = 0;
};

}  // namespace ringlight
