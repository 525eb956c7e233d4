#pragma once

#include "platform/Event.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace quorvex {

/// A thread that does tasks in the order they were given. Those not begun when it is destroyed are dropped.
class Worker {
public:
    /// The task must not throw.
    void Post(Action task);

private:
    void Work(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any posted;
    std::deque<Action> tasks;
    std::jthread thread{[this](const std::stop_token& stop) { Work(stop); }};
};

} // namespace quorvex
