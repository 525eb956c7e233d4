#pragma once

#include "platform/Event.h"

#include <thread>

namespace quorvex {

/// Turns SIGINT and SIGTERM into a request to end. They stay caught after it is gone, so that a second one
/// does not cut the way out short.
class StopSignals {
public:
    /// `onSignal` is called on another thread, where more is allowed than in a signal handler.
    explicit StopSignals(Action onSignal);
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
    ~StopSignals();

private:
    std::jthread listener;
};

} // namespace quorvex
