#pragma once

#include "gameplay/minigames/Question.h"
#include "gameplay/screens/Tile.h"
#include "gameplay/screens/TimeCounter.h"
#include "ui/animation/AnimationManager.h"
#include "ui/animation/QuestionPanels.h"
#include "ui/screens/Screen.h"

namespace quorvex {

/// Shows one question at a time, runs its clock and gives it exactly one verdict: by a tap, by the brain hint or by
/// running out of time. The verdict goes to the hub, and the game decides what follows.
class QuestionScreen : public Component {
public:
    struct Widgets {
        Text& quest_text;
        Text& stats_text;
        TimeCounter& counter;
        std::vector<Tile> answers;
    };

    /// Brings the question in, then opens answering and starts the clock.
    void DisplayQuestion(const Question& question, Seconds questionTime, int aktualnaOtazka, int vsetkyOtazky);
    /// Takes the question away, leaving input off for the next one.
    void HideQuestion(Action onEnd) const;

    bool CanAnswer() const { return can_answer; }
    void Click(std::size_t answer);
    /// Closes the question without a verdict.
    void StopCounter();

    Event<>& AnsweredRight() const { return kind.answeredRight; }
    Event<>& AnsweredWrong() const { return kind.answeredWrong; }

protected:
    struct Kind {
        Event<>& answeredRight;
        Event<>& answeredWrong;
        AnimationManager::Operation show;
        AnimationManager::Operation hide;
        Seconds bonusTime;
    };

    QuestionScreen(Widgets widgets, const Kind& kind);

    void OnEnable() override;
    /// Puts the question's answers on the tiles, and tells which tile is right.
    virtual std::size_t LayOutAnswers(const Question& question) = 0;

    Widgets widgets;
    std::size_t correct = 0;

private:
    void HintMozog();
    void TimeOut();
    void SetAsTrue();
    void SetAsFalse(std::size_t answer);

    Kind kind;
    bool can_answer = false;
};

/// The multiple-choice screen: the right answer and three of the wrong ones, in random order.
class BasicQuestionGO : public Screen<BasicQuestionGO, AnimationsMoznostiCont, QuestionScreen> {
public:
    explicit BasicQuestionGO(Widgets widgets);

private:
    void OnEnable() override;
    std::size_t LayOutAnswers(const Question& question) override;
    void Hint5050();

    bool hint5050used = false;
};

/// The true/false screen, whose first tile says true and second false.
class TrueFalseGO : public Screen<TrueFalseGO, AnimationsTrueFalseCont, QuestionScreen> {
public:
    explicit TrueFalseGO(Widgets widgets);

private:
    std::size_t LayOutAnswers(const Question& question) override;
};

} // namespace quorvex
