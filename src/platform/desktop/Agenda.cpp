/*
 * Keeps actions in a map ordered by due time and then by arrival number, with a mutex around the
 * map and the counter.
 */
#include "platform/desktop/Agenda.h"

#include <algorithm>

namespace quorvex {

void Agenda::Post(Action action) {
    std::unique_lock lock(mutex);
    entries.emplace(NextSlot(0s), std::move(action));
    lock.unlock();
    RunIfSet(wake);
}

Subscription Agenda::After(Seconds delay, Action action) {
    const std::scoped_lock lock(mutex);
    const Slot slot = NextSlot(std::max(delay, Seconds{}));
    entries.emplace(slot, std::move(action));
    return Subscription([this, slot] {
        const std::scoped_lock lock(mutex);
        entries.erase(slot);
    });
}

void Agenda::RunDue() {
    std::unique_lock lock(mutex);
    // This takes an arrival number of its own, so an action added during the run sorts after it,
    // even with no delay.
    const Slot now = NextSlot(0s);
    while (!entries.empty() && entries.begin()->first < now) {
        const auto entry = entries.extract(entries.begin());
        // The action may itself post, schedule or cancel, which would deadlock if the mutex were
        // still held.
        lock.unlock();
        entry.mapped()();
        lock.lock();
    }
}

std::optional<Seconds> Agenda::NextIn() const {
    const std::scoped_lock lock(mutex);
    if (entries.empty())
        return std::nullopt;
    return std::max(entries.begin()->first.first - clock.Elapsed(), Seconds{});
}

} // namespace quorvex
