#pragma once

#include "platform/Clock.h"
#include "platform/Event.h"

#include <map>
#include <mutex>
#include <optional>

namespace quorvex {

/// What the services have to do later on the main thread. The window runs it when polled, and sleeps no longer than
/// until its next entry.
class Agenda {
public:
    /// `wake` rouses the main thread after a post.
    explicit Agenda(const Clock& clock, Action wake = {}) : clock(clock), wake(std::move(wake)) {}

    /// For the next poll. Any thread may call this.
    void Post(Action action);
    /// Dropping the result calls the action off. It must not outlive the agenda.
    Subscription After(Seconds delay, Action action);

    /// What an action adds waits for the next call.
    void RunDue();
    std::optional<Seconds> NextIn() const;

private:
    /// The time, and then the order of arrival.
    using Slot = std::pair<Seconds, std::uint64_t>;

    Slot NextSlot(Seconds delay) { return {clock.Elapsed() + delay, ++arrivals}; }

    const Clock& clock;
    const Action wake;
    mutable std::mutex mutex;
    std::map<Slot, Action> entries;
    std::uint64_t arrivals = 0;
};

} // namespace quorvex
