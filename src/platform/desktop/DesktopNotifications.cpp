/*
 * Holds scheduled notifications in a list and delivers them from a single timed entry on the
 * agenda. Scheduling inserts by time left and renews that watch, which fires when the first is due
 * or after a minute, whichever is sooner. Each firing sorts again, then delivers at most one
 * notification: to the desktop in the background, to the `opened` event otherwise.
 */
#include "platform/desktop/DesktopNotifications.h"

#include <algorithm>

namespace quorvex {

namespace {

/// The agenda's time stands still while the machine sleeps, so the clocks are looked at this often.
constexpr Seconds longestWatch = 1min;

} // namespace

bool DesktopNotifications::IsInitialized() {
    if (connect) {
        // Emptying `connect` makes this a single attempt, even if it yields no bus. Clicks may
        // come from any thread, so they go through the agenda to be raised on the main one.
        bus = std::exchange(connect, {})(
            [this](const Notification& clicked) { agenda.Post([this, clicked] { opened.Raise(clicked, false); }); });
    }
    return bus != nullptr;
}

void DesktopNotifications::ScheduleAfter(Seconds delay, const Notification& notification) {
    Add({clock.SinceBoot() + delay, notification});
}

void DesktopNotifications::ScheduleAt(LocalTime time, const Notification& notification) {
    Add({time, notification});
}

std::vector<Notification> DesktopNotifications::Pending() {
    std::vector<Notification> all;
    for (const Waiting& waiting : pending)
        all.push_back(waiting.notification);
    return all;
}

// Negative once the moment has passed.
Seconds DesktopNotifications::Until(const Waiting& waiting, const Instant& now) {
    return std::visit(
        [&now](const auto& due) -> Seconds {
            if constexpr (std::is_same_v<std::decay_t<decltype(due)>, Seconds>)
                return due - now.sinceBoot;
            else
                return due - now.local;
        },
        waiting.due);
}

// Without a bus the notification is dropped.
void DesktopNotifications::Add(Waiting waiting) {
    if (!IsInitialized())
        return;
    // Ties keep the order of scheduling.
    const Instant now = Current();
    const Seconds until = Until(waiting, now);
    const auto later = std::ranges::find_if(pending, [&](const Waiting& each) { return Until(each, now) > until; });
    pending.insert(later, std::move(waiting));
    WatchForNext();
}

void DesktopNotifications::CancelAllPending() {
    pending.clear();
    // `DeliverNext` reads the front of the list unchecked, so no watch may remain once the list is
    // empty.
    watch.Remove();
}

void DesktopNotifications::ClearAllDelivered() {
    if (bus)
        bus->CloseAll();
}

void DesktopNotifications::WatchForNext() {
    // Assigning drops the previous watch, so one at most is outstanding. With five minutes to go
    // it fires after one minute and looks again; an overdue entry gets no delay.
    if (!pending.empty())
        watch = agenda.After(std::min(Until(pending.front(), Current()), longestWatch), [this] { DeliverNext(); });
}

void DesktopNotifications::DeliverNext() {
    // A change of daylight-saving time, or of the calendar, can reorder what waits for a moment and what waits for the
    // wall clock.
    const Instant now = Current();
    std::ranges::stable_sort(pending, {}, [&now](const Waiting& waiting) { return Until(waiting, now); });
    if (Until(pending.front(), now) > 0s) {
        WatchForNext();
        return;
    }

    // Taken out of the list, with the next watch set, before anyone is told, so a handler that
    // schedules or cancels finds the list in order.
    const Notification due = std::move(pending.front().notification);
    pending.erase(pending.begin());
    WatchForNext();
    if (inBackground)
        bus->Show(due);
    else
        opened.Raise(due, true);
}

} // namespace quorvex
