/*
 * Works out where the board's camera should stand and moves it there, by a jump or by a chain of
 * animations. The target comes from the session's progress and from the pieces registered with
 * SceneManager. Positions are clamped to limits that each block's CameraLimitTrojlevelu components
 * set when they awake, so these must have run before the camera is aimed.
 */
#include "gameplay/board/CameraManagerGO.h"

#include "core/EventManagerGO.h"
#include "core/Extensions.h"
#include "core/GV.h"
#include "core/SceneManager.h"
#include "gameplay/board/BasicPoleGO.h"
#include "gameplay/board/KladkaPoleGO.h"
#include "persistence/SessionManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Tweens.h"

namespace quorvex {

namespace {

/// Wraps a caller's callbacks so that input is off, and held, from now until the last of them has run.
Callbacks WithInputOff(const Callbacks& callbacks) {
    const auto begin = [onStart = callbacks.onStart] {
        SwitchInputOff();
        RunIfSet(onStart);
    };
    // The hold travels inside this callback, so the callback must be passed on to the last step of
    // a chain. Input is switched on only after the caller's own onEnd has run.
    const auto end = [onEnd = callbacks.onEnd, hold = Engine::Current().HoldInput()] {
        RunIfSet(onEnd);
        SwitchInputOn();
    };
    return {begin, end};
}

void MarkAsNext(const SceneObject& piece, const Action& onEnd) {
    if (auto* pulley = piece.Get<KladkaPoleGO>())
        pulley->NaanimujZobacik({.onEnd = onEnd});
    else
        piece.Get<BasicPoleGO>()->NaanimujZobacik({.onEnd = onEnd});
}

} // namespace

void CameraManagerGO::ZamierKameruNaBasicPole(float x) {
    Object().position = {SceneManager::Instance().ClampToLimits(x), 0};
}

void CameraManagerGO::ZamierKameruNaBasicPole(bool animovat, const Callbacks& callbacks) {
    const SceneManager& board = SceneManager::Instance();
    const int won = Session().PocetZodpovedanychBasicPolicok();
    const bool toPulley = GV::IsPulleyNext();
    // The next field can be null when it is not among the loaded ones. The saturating addition
    // keeps won + 1 from overflowing.
    const SceneObject* next =
        toPulley ? board.AktualnaKladka() : board.ZiskajTransformBasicPola(Extensions::SaturatingAdd(won, 1));
    if (!toPulley && !next) {
        Object().position = {};
        return;
    }

    // For the pulley the camera goes to the block's right limit, which needs no loaded pulley.
    const float x = toPulley ? board.PravyLimitTrojlevelu() : next->WorldPosition().x;
    // A jump runs neither of the callbacks.
    if (!animovat) {
        ZamierKameruNaBasicPole(x);
        return;
    }

    const Callbacks chain = WithInputOff(callbacks);
    const SceneObject* wonField = board.ZiskajTransformBasicPola(won);
    // Without both pieces there is nothing to animate at either end, for instance when the won
    // field lies in a block that is not loaded, so only the pan remains.
    if (!wonField || !next) {
        PanTo(x, chain);
        return;
    }

    // No block can be unloaded while input is held, so the pieces outlive the chain.
    auto* field = wonField->Get<BasicPoleGO>();
    // The steps are built last to first, because each one captures its successor. The caller's
    // onStart goes to the first animation and its onEnd to the last.
    const auto markNext = [next, chain] { MarkAsNext(*next, chain.onEnd); };
    const auto pan = [this, x, markNext] { PanTo(x, {.onEnd = markNext}); };
    const auto unmark = [field, pan] { field->OdanimujZobacik({.onEnd = pan}); };
    field->NaanimujHviezdicku({chain.onStart, unmark});
}

void CameraManagerGO::ZamierKameruNaPrvePolicko(const Callbacks& callbacks) {
    const SceneObject* first = SceneManager::Instance().ZiskajTransformBasicPola(1);
    if (first && Session().PocetZodpovedanychBasicPolicok() == 0)
        PanTo(first->WorldPosition().x, WithInputOff(callbacks));
}

float CameraManagerGO::HorizontalExtent() const {
    const Vec2 screen = Device().graphics.ScreenSize();
    // A vertical extent of 5 on a screen of 1920 by 1080 gives 5 * 1920 / 1080, about 8.9 units.
    return VerticalExtent() * screen.x / screen.y;
}

void CameraManagerGO::PanTo(float x, Callbacks callbacks) {
    tweens::MoveX(Object(), SceneManager::Instance().ClampToLimits(x), 1500ms).After(500ms).With(std::move(callbacks));
}

void CameraLimitTrojlevelu::Awake() {
    const float x = Object().WorldPosition().x;
    const float extent = CameraManagerGO::Instance().HorizontalExtent();
    // The limits hold for the camera's centre, so half the view is taken off the edge. With an
    // extent of 8, edges at -20 and 20 keep the centre between -12 and 12.
    if (side.pravyLimit == side.lavyLimit)
        Log("limity levelov nie su nastavene");
    else if (side.pravyLimit)
        SceneManager::Instance().SetPravyLimitTrojlevelu(x - extent);
    else
        SceneManager::Instance().SetLavyLimitTrojlevelu(x + extent);
}

} // namespace quorvex
