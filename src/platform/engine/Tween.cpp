/*
 * Turns time into progress for the running tweens and drops those that are over. BeginFrame has to
 * come before a frame's Add and Advance, because both work from the time it stores. Killed and
 * finished tweens merely carry a flag until Advance sweeps them out, so the loop can run callbacks
 * without entries moving under it.
 */
#include "platform/engine/Tween.h"

#include "platform/engine/Guarded.h"

#include <algorithm>
#include <cmath>

namespace quorvex {

Tween& Tween::After(Seconds delay) {
    start += delay;
    return *this;
}

Tween& Tween::With(Callbacks value) {
    callbacks = std::move(value);
    return *this;
}

Tween& Tween::Then(Action onEnd) {
    callbacks.onEnd = std::move(onEnd);
    return *this;
}

Tween& Tween::Yoyo() {
    yoyo = true;
    return *this;
}

void Tween::Play(Seconds now) {
    // Sums of frame times miss a round duration by a hair.
    const Seconds played = now - start + 1us;
    if (over || played < 0s)
        return;

    if (!step) {
        step = begin();
        Guarded([this] { RunIfSet(callbacks.onStart); });
    }
    if (yoyo) {
        // Folds the time into there and back: a 2 s tween at 3 s has a remainder of 1.5 and so a
        // progress of 0.5.
        step(static_cast<float>(1 - std::abs(1 - std::fmod(played / duration, 2))));
    } else if (played < duration) {
        step(static_cast<float>(played / duration));
    } else {
        step(1);
        over = true;
        Guarded([this] { RunIfSet(callbacks.onEnd); });
    }
}

Tween& TweenPlayer::Add(const SceneObject& target, Seconds duration, Tween::Begin begin) {
    // Each tween has its own allocation, so the returned reference holds when the vector grows.
    Tween& tween = *tweens.emplace_back(std::make_unique<Tween>());
    tween.target = &target;
    tween.begin = std::move(begin);
    tween.start = now;
    tween.duration = duration;
    return tween;
}

void TweenPlayer::KillIf(const std::function<bool(const SceneObject*)>& matches) {
    for (const auto& tween : tweens)
        tween->over = tween->over || matches(tween->target);
}

void TweenPlayer::Advance() {
    // Tweens that the callbacks make wait for the next frame.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i)
        tweens[i]->Play(now);
    std::erase_if(tweens, [](const auto& tween) { return tween->over; });
}

Seconds TweenPlayer::IdleFor() const {
    Seconds idle = Seconds::max();
    // A running tween gives zero or less; without tweens the result stays at the maximum.
    for (const auto& tween : tweens)
        idle = std::min(idle, tween->over ? 0s : tween->start - now);
    return idle;
}

} // namespace quorvex
