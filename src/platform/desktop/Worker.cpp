#include "platform/desktop/Worker.h"

namespace quorvex {

void Worker::Post(Action task) {
    const std::scoped_lock lock(mutex);
    tasks.push_back(std::move(task));
    posted.notify_one();
}

void Worker::Work(const std::stop_token& stop) {
    while (true) {
        std::unique_lock lock(mutex);
        posted.wait(lock, stop, [this] { return !tasks.empty(); });
        if (stop.stop_requested())
            return;
        const Action task = std::move(tasks.front());
        tasks.pop_front();
        lock.unlock();
        task();
    }
}

} // namespace quorvex
