/*
 * Drives the loading overlay's logo and name through tweens that take their start and end
 * callbacks from the caller. Slides and fades first set their starting state, so an earlier
 * animation cannot leave them beginning halfway. Turns add to the current angle instead.
 */
#include "ui/animation/AnimationLoadingCont.h"

#include "core/EventManager.h"
#include "platform/engine/Tweens.h"

namespace quorvex {

namespace {

constexpr Seconds slideTime = 400ms;
constexpr Colour priesvitna = Colour{}.WithAlpha(0);

} // namespace

void AnimationLoadingCont::NastavAnimZaciatok() {
    panel.Measure();
    tavikNazov.colour = priesvitna;
}

void AnimationLoadingCont::PlayLoadingScreenInFromRight(Callbacks callbacks) {
    panel.Park();
    panel.SlideIn(slideTime).With(std::move(callbacks));
}

void AnimationLoadingCont::PlayLoadingScreenOutToLeft(Callbacks callbacks) {
    panel.Centre();
    panel.SlideOut(slideTime).With(std::move(callbacks));
}

void AnimationLoadingCont::PlayNazovVisible() {
    tavikNazov.colour = priesvitna;
    tweens::Fade(tavikNazov, 1, 600ms);
}

void AnimationLoadingCont::PlayNazovInvisible() {
    tavikNazov.colour = {};
    tweens::Fade(tavikNazov, 0, 300ms);
}

void AnimationLoadingCont::PlaySpinLogoIn(const Callbacks& callbacks, bool ajPrvotnyKusok) {
    // Turning clockwise by 380 degrees and back by 10 leaves the logo 370 degrees on. The wind-up
    // adds 10 first, so from upright it goes 10, -370, -360 and ends upright.
    const auto spin = [this, callbacks] {
        PlaySpingLogo360Clock({.onEnd = [this, callbacks] { PlaySpinLogoKusokCounterClock(callbacks); }});
    };
    if (ajPrvotnyKusok) {
        SetZRotation(0);
        PlaySpinLogoKusokCounterClock({callbacks.onStart, spin});
    } else {
        spin();
    }
}

void AnimationLoadingCont::Turn(float degrees, Seconds duration, Callbacks callbacks) {
    tweens::RotateBy(logoKontainerTransform, degrees, duration).With(std::move(callbacks));
}

void AnimationEventer::SendAnimEvent(const std::string& guid) {
    if (!guid.empty())
        Hub().AnimationEventOccured(guid);
}

} // namespace quorvex
