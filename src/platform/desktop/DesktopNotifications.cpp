#include "platform/desktop/DesktopNotifications.h"

namespace quorvex {

namespace {

/// The agenda's time stands still while the machine sleeps, so the calendar is looked at this often.
constexpr Seconds longestWatch = 1min;

} // namespace

bool DesktopNotifications::IsInitialized() {
    if (connect) {
        bus = std::exchange(connect, {})(
            [this](const Notification& clicked) { agenda.Post([this, clicked] { opened.Raise(clicked, false); }); });
    }
    return bus != nullptr;
}

void DesktopNotifications::ScheduleAfter(Seconds delay, const Notification& notification) {
    if (!IsInitialized())
        return;
    pending.emplace(clock.Now() + std::chrono::round<UtcTime::duration>(delay), notification);
    WatchForNext();
}

void DesktopNotifications::ScheduleAt(LocalTime time, const Notification& notification) {
    ScheduleAfter(time - clock.LocalNow(), notification);
}

std::vector<Notification> DesktopNotifications::Pending() {
    std::vector<Notification> all;
    for (const auto& [time, notification] : pending)
        all.push_back(notification);
    return all;
}

void DesktopNotifications::CancelAllPending() {
    pending.clear();
    watch.Remove();
}

void DesktopNotifications::ClearAllDelivered() {
    if (bus)
        bus->CloseAll();
}

void DesktopNotifications::WatchForNext() {
    if (!pending.empty())
        watch = agenda.After(std::min<Seconds>(pending.begin()->first - clock.Now(), longestWatch),
                             [this] { DeliverNext(); });
}

void DesktopNotifications::DeliverNext() {
    if (pending.begin()->first > clock.Now()) {
        WatchForNext();
        return;
    }

    const auto due = pending.extract(pending.begin());
    WatchForNext();
    if (inBackground)
        bus->Show(due.mapped());
    else
        opened.Raise(due.mapped(), true);
}

} // namespace quorvex
