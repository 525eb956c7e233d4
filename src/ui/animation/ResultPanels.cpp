/*
 * Plays the panel of a finished game in three separately called stages: the slide, the stars, and
 * the texts with the buttons. PlaySumarIn first puts stars, dashes and buttons back to their
 * starting state, so the later stages can play again on the same objects.
 */
#include "ui/animation/ResultPanels.h"

#include "core/SoundManager.h"
#include "platform/engine/Tweens.h"

#include <algorithm>

namespace quorvex {

namespace {

constexpr Seconds flightTime = 300ms;

void Reset(const ResultPanel::Flyer& flyer) {
    flyer.image->Object().position = flyer.from;
    flyer.image->colour.a = 0;
}

// Both tweens last equally long, so the end of the returned move stands for the fade too.
Tween& Fly(const ResultPanel::Flyer& flyer) {
    tweens::Fade(*flyer.image, 1, flightTime);
    return tweens::Move(flyer.image->Object(), flyer.to, flightTime);
}

} // namespace

// The parameter has been moved from when gombikyHore is set, hence this->parts. The buttons must
// still stand where they show at that moment.
ResultPanel::ResultPanel(Parts parts)
    : SlidingPanel(700ms, Leaves::FromWhereItStands), parts(std::move(parts)),
      gombikyHore(this->parts.gombiky.position) {}

void ResultPanel::PlaySumarIn(Callbacks callbacks) {
    Restart();
    SlideIn(std::move(callbacks));
}

void ResultPanel::PlayStarsIn(int pocetHviezd, const Callbacks& callbacks) {
    RunIfSet(callbacks.onStart);
    AnimujHviedzu(pocetHviezd, 0, callbacks.onEnd);
}

void ResultPanel::PlayTextsAndGombikyIn(const RoundResult& result, const Callbacks& callbacks) {
    RunIfSet(callbacks.onStart);
    if (result.jeBonus)
        AnimujCiarky();

    tweens::Move(parts.gombiky, gombikyHore, 500ms);
    // Fewer strings than figures make at() throw, while surplus strings are ignored.
    for (std::size_t i = 0; i < parts.figures.size(); ++i)
        tweens::Type(*parts.figures[i], result.figures.at(i), 500ms);
    tweens::Type(parts.stuha, result.stuhaText, 1s);
    // No other tween here outlasts this one, so its end closes the stage.
    tweens::Type(parts.povzbudenie, result.povzbudenie, 1s).Then(callbacks.onEnd);
}

void ResultPanel::Restart() {
    std::ranges::for_each(parts.hviezdy, Reset);
    std::ranges::for_each(parts.ciarky, Reset);
    parts.gombiky.position = parts.gombikyDole;
}

void ResultPanel::AnimujHviedzu(int celkovyPocetHviezd, int poradieHviezdy, const Action& onEnd) {
    // A count of 3 flies stars 0, 1 and 2, then the call with 3 runs onEnd. A count of zero ends
    // at once.
    if (poradieHviezdy >= celkovyPocetHviezd) {
        RunIfSet(onEnd);
        return;
    }
    // The lambda copies onEnd, as the reference may not last until the star lands.
    Fly(parts.hviezdy.at(poradieHviezdy)).Then([=, this] {
        Sounds().SelectSound();
        AnimujHviedzu(celkovyPocetHviezd, poradieHviezdy + 1, onEnd);
    });
}

void ResultPanel::AnimujCiarky() {
    for (const Flyer& dash : parts.ciarky)
        Fly(dash);
}

} // namespace quorvex
