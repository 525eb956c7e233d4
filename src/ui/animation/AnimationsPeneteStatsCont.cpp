/*
 * Drives the money bar and the icons beside it with tweens. NastavAnimZaciatok has to run while
 * the bar still stands at its laid-out height, because dropping in, leaving and the test in Float
 * all rest on that measurement.
 */
#include "ui/animation/AnimationsPeneteStatsCont.h"

#include "platform/engine/Tweens.h"

namespace quorvex {

namespace {

constexpr Seconds barTime = 700ms;
constexpr Seconds floatTime = 1s;

} // namespace

AnimationsPeneteStatsCont::AnimationsPeneteStatsCont(const Parts& parts)
    : parts(parts),
      bar(parts.hlavnyRect), lives{parts.livesAnimImg}, coins{parts.coinsAnimImg}, dollars{parts.dollarsAnimImg} {}

void AnimationsPeneteStatsCont::PlayPenezeIn(Callbacks callbacks) {
    bar.MoveIn(barTime).With(std::move(callbacks));
}

void AnimationsPeneteStatsCont::PlayPenezeOut(Callbacks callbacks) {
    bar.MoveOut(barTime).With(std::move(callbacks));
}

void AnimationsPeneteStatsCont::SlideTo(float x) {
    tweens::MoveX(parts.hlavnyRect, x, barTime);
}

void AnimationsPeneteStatsCont::Float(const FloatIcon& icon, bool gain, const Callbacks& callbacks) {
    // The heights are compared exactly, so a bar still under way counts as away. The start
    // callback is skipped in that case.
    if (!bar.IsShown()) {
        RunIfSet(callbacks.onEnd);
        return;
    }

    SceneObject& object = icon.image.Object();
    const Vec2 hore{icon.dole.x, 0};
    object.SetActive(true);
    // An icon laid out at (40, -120) gains from there to (40, 0) and loses the other way.
    object.position = gain ? icon.dole : hore;
    // Alpha runs to 255 here, while Fade takes 0 to 1.
    icon.image.colour = Colour{}.WithAlpha(gain ? 0 : 255);
    tweens::Move(object, gain ? hore : icon.dole, floatTime).With({.onStart = callbacks.onStart});
    // The end callback is copied, since the reference may be gone when the fade ends.
    tweens::Fade(icon.image, gain ? 1 : 0, floatTime).Then([&object, onEnd = callbacks.onEnd] {
        object.SetActive(false);
        RunIfSet(onEnd);
    });
}

} // namespace quorvex
