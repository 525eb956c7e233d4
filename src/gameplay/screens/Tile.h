#pragma once

#include "platform/engine/Text.h"
#include "platform/engine/Widget.h"

namespace quorvex {

/// Something that the player taps to answer: a button whose face shows the verdict.
struct Tile {
    Button* button = nullptr;
    Image* face = nullptr;
    /// Null on one that shows a picture.
    Text* label = nullptr;

    /// Turns it white and tappable again.
    void Reset() const;

    // The verdicts. Each colours the face and moves it, with input switched off from the motion's start.
    void ShowRight(Action onEnd = {}) const;
    void ShowWrong(Action onEnd = {}) const;
};

/// The sound and the buzz of a mistake.
void SignalMistake();

} // namespace quorvex
