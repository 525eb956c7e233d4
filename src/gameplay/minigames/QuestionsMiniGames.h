#pragma once

#include "core/EventManager.h"
#include "gameplay/minigames/MiniGame.h"
#include "gameplay/minigames/MiniGameStats.h"
#include "gameplay/minigames/Question.h"

namespace quorvex {

class QuestionScreen;

/// A game that asks each question of a list once, in random order and against the clock, and charges for hints.
class QuestionsMiniGame : public MiniGame {
public:
    /// Announces the hints' prices and shows the first question.
    void StartNewGame();

protected:
    /// Prices are looked up when they are needed, as they can be tuned at any time. A game without 50:50 has no
    /// `bomba`.
    struct HintPrices {
        int (*mozog)();
        int (*cas)();
        int (*bomba)();
    };
    struct Rules {
        QuestionScreen& screen;
        HintPrices prices;
        const Event<const GameResult&>& ended;
    };

    QuestionsMiniGame(QuestionList<Question> questions, const Rules& rules);
    ~QuestionsMiniGame() = default;

    virtual QuestionGameStats& Record() = 0;
    virtual void WrongAnswer() {}
    /// Called after a verdict while questions are left.
    virtual void GoOn();

    void End(const GameResult& result);
    GameResult Score() const { return score; }

private:
    void DisplayQuestion();
    void RecordAnswer(bool isCorrect);
    void ChargeHints();

    Rules rules;
    QuestionList<Question> workingCopy;
    int vsetkyOtazky;
    GameResult score;

    std::shared_ptr<const Question> activeQuestion;
    std::chrono::seconds activeQuestionTime{};
    UtcTime activeQuestionStarted;
};

/// One play of a basic field: four questions, a life for each wrong answer, and no way back but the background.
class BasicBasicQuestionsMiniGame final : public QuestionsMiniGame {
public:
    BasicBasicQuestionsMiniGame();

    const BasicBasicQuestionsMiniGameStats& GameStats() const { return stats; }
    /// Marks the four questions as answered, for a field that was won.
    void RemoveUsedBasicBasicQuestions() const;

private:
    explicit BasicBasicQuestionsMiniGame(QuestionList<BasicQuestion> drawn);

    QuestionGameStats& Record() override { return stats; }
    void WrongAnswer() override;
    void GoOn() override;
    void PredcasneUkonciHru();
    void AppPause();

    QuestionList<BasicQuestion> originalBasicQuestions;
    BasicBasicQuestionsMiniGameStats stats;
};

/// A bonus level's multiple-choice game. It costs no lives.
class SpecialBasicQuestionsMiniGame final : public QuestionsMiniGame {
public:
    explicit SpecialBasicQuestionsMiniGame(const QuestionList<BasicQuestion>& specialBasicQuestions);

    const SpecialBasicQuestionsMiniGameStats& GameStats() const { return stats; }

private:
    QuestionGameStats& Record() override { return stats; }

    SpecialBasicQuestionsMiniGameStats stats;
};

/// A bonus level's true/false game. It costs no lives.
class SpecialTFQuestionsMiniGame final : public QuestionsMiniGame {
public:
    explicit SpecialTFQuestionsMiniGame(const QuestionList<TrueFalseQuestion>& specialTfQuestions);

    const SpecialTFQuestionsMiniGameStats& GameStats() const { return stats; }

private:
    QuestionGameStats& Record() override { return stats; }

    SpecialTFQuestionsMiniGameStats stats;
};

} // namespace quorvex
