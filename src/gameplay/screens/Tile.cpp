/*
 * Gives a tapped tile its colour and motion; the colour stays until Reset, and the caller's action
 * runs when the motion ends.
 */
#include "gameplay/screens/Tile.h"

#include "core/EventManagerGO.h"
#include "core/GV.h"
#include "core/SoundManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Tweens.h"

namespace quorvex {

namespace {

Callbacks WithoutInput(Action onEnd) {
    // The end callback owns the result of HoldInput, which so lives as long as the callback
    // itself. RunIfSet allows for verdicts without an action.
    return {SwitchInputOff, [onEnd = std::move(onEnd), hold = Engine::Current().HoldInput()] { RunIfSet(onEnd); }};
}

} // namespace

void Tile::Reset() const {
    face->colour = GV::ZakladnaFarba;
    button->interactable = true;
}

void Tile::ShowRight(Action onEnd) const {
    face->colour = GV::ZelenaFarba;
    tweens::Jump(face->Object(), 20, 2, 450ms).With(WithoutInput(std::move(onEnd)));
}

void Tile::ShowWrong(Action onEnd) const {
    face->colour = GV::CervenaFarba;
    tweens::Shake(face->Object(), {20, 0}, 10, 700ms).With(WithoutInput(std::move(onEnd)));
}

void SignalMistake() {
    Sounds().WrongButtonSound();
    VibrationManager::Instance().Vibrate();
}

} // namespace quorvex
