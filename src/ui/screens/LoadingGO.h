#pragma once

#include "platform/engine/Engine.h"
#include "ui/animation/AnimationLoadingCont.h"
#include "ui/screens/Screen.h"

namespace quorvex {

/// Covers the board with a spinning logo while one block is swapped for another.
class LoadingGO : public Screen<LoadingGO, AnimationLoadingCont> {
public:
    /// Comes in, spins once, runs `onMiddle`, and spins on until told to stop; then goes out and runs `onEnd`.
    void Loading(Action onStart, Action onMiddle, Action onEnd);

    bool MaLoadingBezat() const { return mamLoadingovat; }
    void SetMaLoadingBezat(bool value) { mamLoadingovat = value; }

private:
    void SpinThen(Action next);
    void CheckniVypnutieLoadingu();

    bool mamLoadingovat = false;
    Action onEnd;
    InputHold hold;
};

} // namespace quorvex
