/*
 * Runs the loading overlay as a chain of callbacks: transition in, short wait, spin, middle
 * action, then further spins until the flag is cleared. Input is held from the start until the way
 * out begins.
 */
#include "ui/screens/LoadingGO.h"

#include "core/GV.h"
#include "core/GameManagerGO.h"
#include "ui/animation/AnimationManager.h"

namespace quorvex {

void LoadingGO::Loading(Action onStart, Action onMiddle, Action onEnd) {
    mamLoadingovat = true;
    this->onEnd = std::move(onEnd);
    hold = Engine::Current().HoldInput();
    Show(GameManagerGO::UIBGGObj());
    AnimationLoadingCont::Instance().SetZRotation(10);

    const auto covered = [this, onMiddle = std::move(onMiddle)] {
        Hide(GameManagerGO::PenezeStatsGObj());
        After(GV::WaitQuarterS, [this, onMiddle] { SpinThen(onMiddle); });
    };
    Transitions().PlayLoadingScreenIn({.onStart = std::move(onStart), .onEnd = covered, .zapnutEventSystem = false});
}

void LoadingGO::SpinThen(Action next) {
    const auto spun = [this, next = std::move(next)] {
        RunIfSet(next);
        After(GV::WaitQuarterS, [this] { CheckniVypnutieLoadingu(); });
    };
    AnimationLoadingCont::Instance().PlaySpinLogoIn({.onEnd = spun}, true);
}

void LoadingGO::CheckniVypnutieLoadingu() {
    // The flag is read only between spins, so a stop request waits for the current one, and even
    // an early stop gets one full spin.
    if (mamLoadingovat) {
        SpinThen({});
        return;
    }
    Show(GameManagerGO::PenezeStatsGObj());
    // The exchange empties the field, so the end action is handed over once.
    Transitions().PlayLoadingScreenOut({.onEnd = std::exchange(onEnd, {})});
    hold.reset();
}

} // namespace quorvex
