#include "platform/desktop/DesktopNotifications.h"

#include <algorithm>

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
    Add({clock.Now() + std::chrono::round<UtcTime::duration>(delay), notification});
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

Seconds DesktopNotifications::Until(const Waiting& waiting) const {
    return std::visit(
        [this](const auto& due) -> Seconds {
            if constexpr (std::is_same_v<std::decay_t<decltype(due)>, UtcTime>)
                return due - clock.Now();
            else
                return due - clock.LocalNow();
        },
        waiting.due);
}

void DesktopNotifications::Add(Waiting waiting) {
    if (!IsInitialized())
        return;
    // Ties keep the order of scheduling.
    const Seconds until = Until(waiting);
    const auto later = std::ranges::find_if(pending, [&](const Waiting& each) { return Until(each) > until; });
    pending.insert(later, std::move(waiting));
    WatchForNext();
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
        watch = agenda.After(std::min(Until(pending.front()), longestWatch), [this] { DeliverNext(); });
}

void DesktopNotifications::DeliverNext() {
    // A change of daylight-saving time can reorder what waits for a moment and what waits for the wall clock.
    std::ranges::stable_sort(pending, {}, [this](const Waiting& waiting) { return Until(waiting); });
    if (Until(pending.front()) > 0s) {
        WatchForNext();
        return;
    }

    const Notification due = std::move(pending.front().notification);
    pending.erase(pending.begin());
    WatchForNext();
    if (inBackground)
        bus->Show(due);
    else
        opened.Raise(due, true);
}

} // namespace quorvex
