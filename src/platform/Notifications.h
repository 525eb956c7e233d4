#pragma once

#include "platform/Event.h"
#include "platform/Time.h"

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace quorvex {

/// What a local notification says, and what it hands back when it is opened.
struct Notification {
    std::string title;
    std::string body;
    std::map<std::string, std::variant<int, std::string>> userInfo;
};

/// Notifications that the device shows by itself when their time comes.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual bool IsInitialized() = 0;

    virtual void ScheduleAfter(Seconds delay, const Notification& notification) = 0;
    virtual void ScheduleAt(LocalTime time, const Notification& notification) = 0;

    virtual std::vector<Notification> Pending() = 0;
    virtual void CancelAllPending() = 0;
    virtual void ClearAllDelivered() = 0;

    /// The notification, and whether the game was in the foreground when it arrived.
    Event<const Notification&, bool> opened;
};

} // namespace quorvex
