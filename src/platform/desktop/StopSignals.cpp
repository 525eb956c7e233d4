#include "platform/desktop/StopSignals.h"

#include <semaphore.h>

#include <csignal>

namespace quorvex {

namespace {

sem_t signalled;

} // namespace

StopSignals::StopSignals(Action onSignal) {
    sem_init(&signalled, 0, 0);
    listener = std::jthread([onSignal = std::move(onSignal)](const std::stop_token& stop) {
        while (!stop.stop_requested())
            if (sem_wait(&signalled) == 0 && !stop.stop_requested())
                onSignal();
    });

    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { sem_post(&signalled); });
    // A console or a server that has gone away is no reason to die.
    std::signal(SIGPIPE, [](int) {});
}

StopSignals::~StopSignals() {
    listener.request_stop();
    sem_post(&signalled);
}

} // namespace quorvex
