#pragma once

#include "platform/Time.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace quorvex {

class Component;

/// What a routine awaits to go on in the next frame.
inline constexpr Seconds nextFrame{0};

/// Work spread over frames: a coroutine that waits with `co_await 2s` or `co_await nextFrame`.
/// It does nothing until a component starts it.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Seconds wait{};
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Seconds time) {
            wait = time;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() { Release(); }

private:
    friend class RoutineScheduler;
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : frame(frame) {}

    void Release() {
        if (frame)
            std::exchange(frame, {}).destroy();
    }

    Frame frame;
};

/// A started routine. It is harmless to keep or stop after the routine has ended.
using RoutineHandle = std::weak_ptr<struct RunningRoutine>;

/// Resumes routines when their waits are over.
class RoutineScheduler {
public:
    /// Runs the routine up to its first wait.
    RoutineHandle Start(const Component& owner, Routine routine);

    /// A routine that is stopped while it runs goes on to its next wait and ends there.
    static void Stop(const RoutineHandle& handle);
    void StopAllOf(const Component& owner);

    /// Sets the time that the waits of this frame count from.
    void BeginFrame(Seconds time);
    void ResumeDue();
    /// The time until the first wait is over.
    Seconds IdleFor() const;

private:
    void Resume(RunningRoutine& running);

    std::vector<std::shared_ptr<RunningRoutine>> routines;
    Seconds now{};
    long frame = 0;
};

/// Routines that are stopped together.
class RoutineList {
public:
    void Add(RoutineHandle handle);
    void StopAll();

private:
    std::vector<RoutineHandle> handles;
};

} // namespace quorvex
