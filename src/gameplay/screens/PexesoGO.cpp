/*
 * Deals the memory cards, judges each second card turned and reports the verdict by event; the
 * game then decides how play continues. NewPexesoGame sets the time and the total before
 * ShowPexeso deals. Clicks count only while can_answer is set, which StopCounter and
 * ContinueCounter switch together with the clock. A second card clears it alone, so the clock
 * keeps running while the pair is judged.
 */
#include "gameplay/screens/PexesoGO.h"

#include "core/EventManager.h"
#include "core/Extensions.h"
#include "core/SoundManager.h"
#include "ui/animation/AnimationManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace quorvex {

void PexesoGO::Card::Turn(bool faceUp) const {
    front.Reset();
    // A card lying face up is not interactable, and Click turns such cards away, so a card cannot
    // be paired with itself.
    front.button->interactable = !faceUp;
    front.face->Object().SetActive(faceUp);
    back->SetActive(!faceUp);
}

PexesoGO::PexesoGO(Widgets widgets) : widgets(std::move(widgets)) {
    this->widgets.counter.onTimeout = [this] {
        StopCounter();
        // Two cards turned in time still count: the game learns that the time is up from their verdict.
        if (!judging)
            Hub().SpecialPexesoQuestionTimedout();
    };
}

void PexesoGO::NewPexesoGame(Seconds questionTime, int allPairs) {
    // Comes first because SetCorrectCounter writes the total into its text, as in "0/12".
    all_counter = allPairs;
    SetCorrectCounter(0);
    widgets.counter.SetLeft(questionTime);
}

void PexesoGO::ShowPexeso(std::span<const std::shared_ptr<const PexesoQuestion>> pexeso, bool animovatAjPrichodCasu) {
    StopCounter();
    // The last game may have ended with one card turned, or been left in the middle of a verdict.
    otocenaKocka = nullptr;
    judging = false;

    std::vector<Answer> halves;
    for (const auto& pair : pexeso)
        std::ranges::copy(pair->Answers(), std::back_inserter(halves));
    Extensions::Shuffle(halves);
    // Needs at least as many halves as cards, since at() throws when they run out; surplus halves
    // would not be dealt.
    for (std::size_t i = 0; i < widgets.kocky.size(); ++i) {
        const Card& card = widgets.kocky[i];
        card.front.label->text = halves.at(i).AnswerText();
        card.front.button->Object().name = std::to_string(halves[i].QuestionId());
        card.Turn(false);
    }
    Transitions().PlayPexesoKockyIn(animovatAjPrichodCasu, {.onEnd = [this] { ContinueCounter(); }});
}

void PexesoGO::OdanimujAktualneKockyPrec(Action onEnd) {
    // Clock and clicks stop at once, but the cards stay in view for the wait before they leave.
    StopCounter();
    After(GV::WaitPoOdpovedi,
          [onEnd = std::move(onEnd)] { Transitions().PlayPexesoKockyOut(false, KeepInputOff(onEnd)); });
}

void PexesoGO::UspesneUkonciHru(Action onEnd) {
    StopCounter();
    After(GV::WaitPoOdpovedi, std::move(onEnd));
}

void PexesoGO::StopCounter() {
    can_answer = false;
    widgets.counter.StopCounter();
}

void PexesoGO::ContinueCounter() {
    can_answer = true;
    widgets.counter.ContinueCounter();
}

void PexesoGO::Click(std::size_t cisloKocky) {
    const Card& card = widgets.kocky.at(cisloKocky);
    if (!can_answer || !card.front.button->interactable)
        return;

    card.Turn(true);
    if (otocenaKocka) {
        can_answer = false;
        // The waiting card is cleared as it is handed over, so the next card turned starts a new
        // pair.
        VyhodnotZhodu(*std::exchange(otocenaKocka, nullptr), card);
    } else {
        Sounds().DefaultUISound();
        otocenaKocka = &card;
    }
}

void PexesoGO::SetCorrectCounter(int matches) {
    correct_counter = matches;
    widgets.stats_text.text = fmt::format("{}/{}", correct_counter, all_counter);
}

// The score text changes at once, but the game hears of the verdict only when the second card's
// effect is over. Only that card gets a callback, so one pair sends one event.
void PexesoGO::VyhodnotZhodu(const Card& first, const Card& second) {
    judging = true;
    if (first.PairId() == second.PairId()) {
        Sounds().RightButtonSound();
        SetCorrectCounter(correct_counter + 1);
        first.front.ShowRight();
        second.front.ShowRight([this, &first] {
            judging = false;
            Hub().SpecialPexesoQuestionsCorrectTurned(first.PairId());
        });
    } else {
        SignalMistake();
        first.front.ShowWrong();
        second.front.ShowWrong([this, &first, &second] {
            // Both cards are face down and clickable again before the event goes out, because its
            // receiver may reopen input straight away.
            judging = false;
            first.Turn(false);
            second.Turn(false);
            Hub().SpecialPexesoQuestionsIncorrectTurned(first.PairId(), second.PairId());
        });
    }
}

} // namespace quorvex
