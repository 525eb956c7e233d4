#include "platform/desktop/Worker.h"

#include <SDL_thread.h>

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
            break;
        const Action task = std::move(tasks.front());
        tasks.pop_front();
        lock.unlock();
        task();
    }
    // SDL keeps an error text for each thread, and frees it unasked only for threads of its own.
    SDL_TLSCleanup();
}

} // namespace quorvex
