#pragma once
// One notification to send: the fire time is now + interval, which is also the repeat interval.
#include <string>

#include "Engine/Time/TimeSpan.h"

class NotificationData {
public:
    virtual ~NotificationData() = default;
    std::string title;
    std::string body;
    Engine::TimeSpan interval;
    bool repeat = false;
};

class AndroidNotificationData : public NotificationData {
public:
    std::string channelId;
};

class iOSNotificationData : public NotificationData {
public:
    std::string identifier;
    std::string subTitle;
};
