#pragma once

#include "platform/desktop/Agenda.h"
#include "platform/desktop/NotificationBus.h"

#include <variant>
#include <vector>

namespace quorvex {

/// Local notifications for as long as the game runs: it keeps the time itself, and the desktop shows them.
class DesktopNotifications : public Notifications {
public:
    /// Gives the bus, which reports clicks to the callback from any thread, or null.
    using Connector = std::function<std::unique_ptr<NotificationBus>(std::function<void(const Notification&)>)>;

    DesktopNotifications(Connector connect, const Clock& clock, Agenda& agenda)
        : connect(std::move(connect)), clock(clock), agenda(agenda) {}

    /// The first call looks for the bus.
    bool IsInitialized() override;

    void ScheduleAfter(Seconds delay, const Notification& notification) override;
    void ScheduleAt(LocalTime time, const Notification& notification) override;

    std::vector<Notification> Pending() override;
    void CancelAllPending() override;
    void ClearAllDelivered() override;

    /// Only in the background is a notification put on the screen.
    void SetInBackground(bool value) { inBackground = value; }

private:
    /// A notification waits for a moment on the clock that counts from the machine's start, which setting the calendar
    /// does not move, or for a time on the wall clock, which daylight-saving time can move.
    struct Waiting {
        std::variant<Seconds, LocalTime> due;
        Notification notification;
    };

    /// Both clocks, read once, so that everything in one pass is compared with the same instant.
    struct Instant {
        Seconds sinceBoot;
        LocalTime local;
    };

    Instant Current() const { return {clock.SinceBoot(), clock.LocalNow()}; }
    static Seconds Until(const Waiting& waiting, const Instant& now);
    void Add(Waiting waiting);
    void WatchForNext();
    void DeliverNext();

    Connector connect;
    const Clock& clock;
    Agenda& agenda;
    std::unique_ptr<NotificationBus> bus;

    /// The soonest first.
    std::vector<Waiting> pending;
    Subscription watch;
    bool inBackground = false;
};

} // namespace quorvex
