/*
 * Runs one question from entry to verdict, for both the multiple-choice and the true/false screen.
 * DisplayQuestion fills the tiles with the clock stopped, and opens answering once the entry
 * animation has ended. A tap, the brain hint or the timeout closes answering first and then raises
 * one of the two events in `kind`: after the tile's motion or, on a timeout, at once. The
 * subclasses supply the events, animations and bonus time, and their LayOutAnswers tells which
 * tile is right.
 */
#include "gameplay/screens/QuestionScreen.h"

#include "core/EventManager.h"
#include "core/Extensions.h"
#include "core/GV.h"
#include "core/SoundManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace quorvex {

QuestionScreen::QuestionScreen(Widgets widgets, const Kind& kind) : widgets(std::move(widgets)), kind(kind) {
    // The parameter of the same name has been moved from, so the member is meant. The callback
    // keeps `this`, so the screen must stay at its address.
    this->widgets.counter.onTimeout = [this] { TimeOut(); };
}

void QuestionScreen::DisplayQuestion(const Question& question, Seconds questionTime, int aktualnaOtazka,
                                     int vsetkyOtazky) {
    StopCounter();
    widgets.stats_text.text = fmt::format("{}/{}", aktualnaOtazka, vsetkyOtazky);
    widgets.quest_text.text = question.QuestionText();
    widgets.counter.SetLeft(questionTime);
    for (const Tile& answer : widgets.answers)
        answer.Reset();
    correct = LayOutAnswers(question);

    (Transitions().*kind.show)({.onEnd = [this] {
        // Only now can a tap count, so the entry animation costs the player no time.
        can_answer = true;
        widgets.counter.ContinueCounter();
    }});
}

void QuestionScreen::HideQuestion(Action onEnd) const {
    (Transitions().*kind.hide)(KeepInputOff(std::move(onEnd)));
}

void QuestionScreen::Click(std::size_t answer) {
    if (!can_answer)
        return;
    // Closing before the verdict's motion keeps a second tap, the brain hint or the clock from
    // giving a second verdict.
    StopCounter();
    if (answer == correct) {
        Sounds().RightButtonSound();
        SetAsTrue();
    } else {
        SignalMistake();
        SetAsFalse(answer);
    }
}

void QuestionScreen::StopCounter() {
    can_answer = false;
    widgets.counter.StopCounter();
}

void QuestionScreen::OnEnable() {
    Listen(Hub().OnHintCasUse, [this] { widgets.counter.SetLeft(widgets.counter.Left() + kind.bonusTime); });
    Listen(Hub().OnHintMozogUse, [this] { HintMozog(); });
}

void QuestionScreen::HintMozog() {
    if (!can_answer)
        return;
    StopCounter();
    SetAsTrue();
}

void QuestionScreen::TimeOut() {
    // The clock has already stopped itself; what this call adds is that taps no longer count.
    StopCounter();
    SignalMistake();
    kind.answeredWrong.Raise();
}

void QuestionScreen::SetAsTrue() {
    widgets.answers[correct].ShowRight([this] { kind.answeredRight.Raise(); });
}

void QuestionScreen::SetAsFalse(std::size_t answer) {
    widgets.answers[correct].face->colour = GV::ZelenaFarba;
    widgets.answers.at(answer).ShowWrong([this] { kind.answeredWrong.Raise(); });
}

BasicQuestionGO::BasicQuestionGO(Widgets widgets)
    : Screen(std::move(widgets), {
                                     .answeredRight = Hub().OnBasicQuestionCorrectClick,
                                     .answeredWrong = Hub().OnBasicQuestionIncorrectClick,
                                     .show = &AnimationManager::PlayShowBasicQuestionMoznostiClick,
                                     .hide = &AnimationManager::PlayHideBasicQuestionMoznostiClick,
                                     .bonusTime = GV::BonusCasNaBasicOtazku,
                                 }) {}

void BasicQuestionGO::OnEnable() {
    Listen(Hub().OnHint5050Use, [this] { Hint5050(); });
    // Without this call the time and brain hints would not be heard.
    Screen::OnEnable();
}

std::size_t BasicQuestionGO::LayOutAnswers(const Question& question) {
    hint5050used = false;
    Hub().Hint5050WasReset();

    // The right answer comes first in the record, and stays while the wrong ones draw lots.
    std::vector<Answer> shown = question.Answers();
    std::span wrong = std::span(shown).subspan(1);
    Extensions::Shuffle(wrong);
    // Needs at least as many answers as tiles. With six answers on four tiles, the right one and
    // the first three of the shuffled five remain.
    shown.erase(shown.begin() + std::ssize(widgets.answers), shown.end());
    Extensions::Shuffle(shown);

    for (std::size_t i = 0; i < shown.size(); ++i)
        widgets.answers[i].label->text = shown[i].AnswerText();
    return std::ranges::find_if(shown, &Answer::IsCorrect) - shown.begin();
}

void BasicQuestionGO::Hint5050() {
    // The order matters: a press while answering is closed returns before the exchange, so it
    // doesn't use the hint up.
    if (!CanAnswer() || std::exchange(hint5050used, true))
        return;

    // Tiles hold pointers, so greying these copies changes the real buttons. At least two wrong
    // tiles are needed for `first(2)`.
    std::vector<Tile> wrong = widgets.answers;
    wrong.erase(wrong.begin() + static_cast<std::ptrdiff_t>(correct));
    Extensions::Shuffle(wrong);
    for (const Tile& removed : std::span(wrong).first(2)) {
        removed.face->colour = GV::SivaFarba;
        removed.button->interactable = false;
    }
}

TrueFalseGO::TrueFalseGO(Widgets widgets)
    : Screen(std::move(widgets), {
                                     .answeredRight = Hub().OnSpecialTFQuestionTrueClick,
                                     .answeredWrong = Hub().OnSpecialTFQuestionFalseClick,
                                     .show = &AnimationManager::PlayShowTrueFalseMoznostiClick,
                                     .hide = &AnimationManager::PlayHideTrueFalseMoznostiClick,
                                     .bonusTime = GV::BonusCasNaTFOtazku,
                                 }) {}

std::size_t TrueFalseGO::LayOutAnswers(const Question& question) {
    return question.Answers().at(0).IsCorrect() ? 0 : 1;
}

} // namespace quorvex
