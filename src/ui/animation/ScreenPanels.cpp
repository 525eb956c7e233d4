/*
 * Moves panels, corner buttons, the notice and the mascot between a hiding place and a showing
 * place, and fades the background. Panels, corner buttons and the notice learn their hiding place
 * in NastavAnimZaciatok, which must therefore run before their first move. Callbacks are handed on
 * to the tween that does the work.
 */
#include "ui/animation/ScreenPanels.h"

#include "platform/engine/Tweens.h"

namespace quorvex {

namespace {

constexpr Seconds cornerTime = 700ms;
constexpr Seconds noticeTime = 500ms;
constexpr Seconds mascotTime = 300ms;

} // namespace

void SlidingPanel::NastavAnimZaciatok() {
    panel.emplace(Object()).Measure();
}

void SlidingPanel::SlideIn(Callbacks callbacks) {
    // An earlier exit left the panel on the left, so it is put back on the right. value() throws
    // if nothing was measured, which also covers the unchecked access below.
    panel.value().Park();
    panel->SlideIn(duration).With(std::move(callbacks));
}

void SlidingPanel::SlideOut(Callbacks callbacks) {
    // The jump makes the exit start from the middle even if the entry had not finished.
    if (leaves == Leaves::FromTheCentre)
        panel.value().Centre();
    panel.value().SlideOut(duration).With(std::move(callbacks));
}

AnimationsBonusCont::AnimationsBonusCont(const std::vector<SceneObject*>& gameIcons)
    : SlidingPanel(700ms, Leaves::FromTheCentre) {
    // The places of rest are read here, so the icons must not be moving yet.
    for (SceneObject* icon : gameIcons)
        icons.push_back({icon, icon->position});
}

void AnimationsBonusCont::PlayIkonyMinihierYoyo() {
    // A repeated call thus starts from the places of rest and not from mid-hop.
    StopIcons();
    for (const Icon& icon : icons)
        tweens::Jump(*icon.object, 50, 1, 1500ms).Yoyo();
}

void AnimationsBonusCont::StopIcons() {
    for (const Icon& icon : icons) {
        // The tween goes first, or it could move the icon away from its place again.
        tweens::Kill(*icon.object);
        icon.object->position = icon.rest;
    }
}

void CornerButton::MoveIn() {
    tweens::Move(Object(), {}, cornerTime);
}

void CornerButton::MoveOut(Callbacks callbacks) {
    tweens::Move(Object(), hidden, cornerTime).With(std::move(callbacks));
}

void AnimationsAchievementsShowerCont::AchievementsShowerIn(Callbacks callbacks) {
    // A notice laid out at y = -80 shows at y = 80.
    tweens::MoveY(Object(), -dole.y, noticeTime).With(std::move(callbacks));
}

void AnimationsAchievementsShowerCont::AchievementsShowerOut(Callbacks callbacks) {
    tweens::MoveY(Object(), dole.y, noticeTime).With(std::move(callbacks));
}

void AnimationsBGCont::PlayBGVisible(Callbacks callbacks, Seconds duration) {
    tweens::Fade(bg, 1, duration).With(std::move(callbacks));
}

void AnimationsBGCont::PlayBGInvisible(Callbacks callbacks, Seconds duration) {
    tweens::Fade(bg, 0, duration).With(std::move(callbacks));
}

void MascotDialogPanel::PlayFernikHore(Callbacks callbacks) {
    // He rises the full way even if he was already part of the way up.
    fernik.position = dole;
    tweens::Move(fernik, hore, mascotTime).With(std::move(callbacks));
}

void MascotDialogPanel::PlayFernikDole(Callbacks callbacks) {
    tweens::Move(fernik, dole, mascotTime).With(std::move(callbacks));
}

} // namespace quorvex
