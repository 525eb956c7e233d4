#pragma once

#include "platform/Event.h"
#include "platform/Time.h"

#include <functional>
#include <memory>
#include <vector>

namespace quorvex {

class SceneObject;

/// What to run when a motion begins to play and when it has ended. Either may be absent.
struct Callbacks {
    Action onStart;
    Action onEnd;
};

/// One change of one scene object over time. It dies with the object, and goes on while that is inactive.
class Tween {
public:
    /// Sets the animated value for a progress from 0 to 1.
    using Step = std::function<void(float progress)>;
    /// Reads the start value, in the tween's first playing frame, and makes the step from it.
    using Begin = std::function<Step()>;

    // Options, to be chained onto the call that made the tween.
    Tween& After(Seconds delay);
    Tween& With(Callbacks value);
    Tween& Then(Action onEnd);
    /// Plays forwards and backwards without end.
    Tween& Yoyo();

private:
    friend class TweenPlayer;

    void Play(Seconds now);

    const SceneObject* target = nullptr;
    Begin begin;
    Step step;
    Callbacks callbacks;
    Seconds start{};
    Seconds duration{};
    bool yoyo = false;
    bool over = false;
};

/// Plays tweens side by side, in the order they were made.
class TweenPlayer {
public:
    Tween& Add(const SceneObject& target, Seconds duration, Tween::Begin begin);
    /// Ends the tweens of some objects where they stand, without their callbacks.
    void KillIf(const std::function<bool(const SceneObject*)>& matches);

    /// Sets the time that the tweens made in this frame count from.
    void BeginFrame(Seconds time) { now = time; }
    void Advance();
    /// The time until a tween has something to do.
    Seconds IdleFor() const;

private:
    std::vector<std::unique_ptr<Tween>> tweens;
    Seconds now{};
};

} // namespace quorvex
