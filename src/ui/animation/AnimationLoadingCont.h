#pragma once

#include "platform/engine/Image.h"
#include "platform/engine/Singleton.h"
#include "ui/animation/SlidingPart.h"

#include <string>

namespace quorvex {

/// Moves the loading overlay's logo, which slides and spins, and fades the name under it.
class AnimationLoadingCont : public Component, public ComponentSingleton<AnimationLoadingCont> {
public:
    AnimationLoadingCont(SceneObject& logo, Image& tavikNazov)
        : logoKontainerTransform(logo), panel(logo), tavikNazov(tavikNazov) {}

    void NastavAnimZaciatok();

    void PlayLoadingScreenInFromRight(Callbacks callbacks);
    void PlayLoadingScreenOutToLeft(Callbacks callbacks);
    void PlayNazovVisible();
    void PlayNazovInvisible();

    // Turns, from the angle at which the logo stands.
    void PlaySpinLogoKusokCounterClock(Callbacks callbacks) { Turn(10, 200ms, std::move(callbacks)); }
    void PlaySpinLogoKusokClock(Callbacks callbacks) { Turn(-10, 200ms, std::move(callbacks)); }
    void PlaySpingLogo360Clock(Callbacks callbacks) { Turn(-380, 500ms, std::move(callbacks)); }
    void PlaySpingLogo360CounterClock(Callbacks callbacks) { Turn(380, 500ms, std::move(callbacks)); }
    /// One whole spin that overshoots and settles. With `ajPrvotnyKusok` it winds up from upright first.
    void PlaySpinLogoIn(const Callbacks& callbacks, bool ajPrvotnyKusok);
    void SetZRotation(float z) { logoKontainerTransform.rotation = z; }

private:
    void Turn(float degrees, Seconds duration, Callbacks callbacks);

    SceneObject& logoKontainerTransform;
    SlidingPart panel;
    Image& tavikNazov;
};

/// Forwards the events of an animation to the hub.
class AnimationEventer : public Component {
public:
    static void SendAnimEvent(const std::string& guid);
};

} // namespace quorvex
