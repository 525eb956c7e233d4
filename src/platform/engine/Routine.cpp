/*
 * Keeps the started coroutines in one list and resumes each when its wait is over. `BeginFrame`
 * sets the time and frame number that `ResumeDue` compares with, so it has to come first. A
 * routine that ends is only marked `over`; the sweep at the end of `ResumeDue` drops it from the
 * list, which keeps the indices valid while routines start and stop one another.
 */
#include "platform/engine/Routine.h"

#include "platform/engine/Guarded.h"

#include <algorithm>

namespace quorvex {

struct RunningRoutine {
    const Component* owner;
    Routine routine;
    Seconds due{};
    long waitingSinceFrame = 0;
    bool executing = false;
    bool over = false;
};

RoutineHandle RoutineScheduler::Start(const Component& owner, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>(RunningRoutine{&owner, std::move(routine)});
    routines.push_back(running);
    Resume(*running);
    return running;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (const auto running = handle.lock()) {
        running->over = true;
        // A coroutine may not be destroyed while it runs, so `Resume` releases this one once it
        // has suspended.
        if (!running->executing)
            running->routine.Release();
    }
}

void RoutineScheduler::StopAllOf(const Component& owner) {
    // By index, as a routine's clean-up may start another.
    for (std::size_t i = 0; i < routines.size(); ++i)
        if (routines[i]->owner == &owner)
            Stop(routines[i]);
}

void RoutineScheduler::BeginFrame(Seconds time) {
    now = time;
    ++frame;
}

void RoutineScheduler::ResumeDue() {
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& running = *routines[i];
        // The frame check keeps a routine from running twice in a frame: one that awaits
        // `nextFrame` in frame 7 is due at once, yet goes on in frame 8 at the earliest.
        if (!running.over && running.waitingSinceFrame < frame && running.due <= now + 1us)
            Resume(running);
    }
    std::erase_if(routines, [](const auto& running) { return running->over; });
}

Seconds RoutineScheduler::IdleFor() const {
    Seconds idle = Seconds::max();
    for (const auto& running : routines)
        if (!running->over)
            idle = std::min(idle, running->due - now);
    return idle;
}

void RoutineScheduler::Resume(RunningRoutine& running) {
    const Routine::Frame coroutine = running.routine.frame;
    running.executing = true;
    coroutine.resume();
    running.executing = false;

    // Waits count from the frame's time: `co_await 2s` in a frame at 10 s is due at 12 s.
    running.due = now + coroutine.promise().wait;
    running.waitingSinceFrame = frame;
    // A stop made during the resume must survive here, though the coroutine itself is not done.
    running.over = running.over || coroutine.done();
    // Copied out first, as `Release` destroys the promise that holds it.
    const std::exception_ptr failure = coroutine.promise().failure;
    if (running.over)
        running.routine.Release();
    if (failure)
        Guarded([&] { std::rethrow_exception(failure); });
}

void RoutineList::Add(RoutineHandle handle) {
    std::erase_if(handles, [](const RoutineHandle& old) { return old.expired(); });
    handles.push_back(std::move(handle));
}

void RoutineList::StopAll() {
    // The list is emptied before the first stop, so a clean-up that adds a routine does not
    // disturb the loop.
    for (const RoutineHandle& handle : std::exchange(handles, {}))
        RoutineScheduler::Stop(handle);
}

} // namespace quorvex
