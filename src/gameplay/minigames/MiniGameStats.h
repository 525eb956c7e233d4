#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvex {

/// What happened in one mini-game, question by question, and the texts that tell it to the analytics.
/// Every write goes to the latest question; before the first one it is dropped.
class MiniGameStats {
public:
    void NewQuestion() { slots.emplace_back(); }
    /// Times are whole seconds.
    void AddNeededQuestionTime(int questionTime) { Last().neededTime = questionTime; }

    /// As in "5,9,12,3".
    std::string NeededTimes() const { return Joined(&Slot::neededTime); }

protected:
    struct Slot {
        std::string answered;
        int calculatedTime = 0;
        int neededTime = 0;
        int hints5050 = 0;
        int hintsCas = 0;
        int hintsMozog = 0;
        int hintsPismeno = 0;
        int livesRanOut = 0;
        int livesRefilled = 0;
        int incorrectTries = 0;
    };

    // What some of the records have, and make public.
    void AddLivesRanOut(int livesAmount) { Add(&Slot::livesRanOut, livesAmount); }
    void AddLivesRefill(int livesAmount) { Add(&Slot::livesRefilled, livesAmount); }
    /// As in "12c,40,7c,9c".
    std::string Answers() const;
    /// The questions after which the lives ran out and were refilled, as in "O_2:1;F_2:1".
    std::string Lives() const;

    Slot& Last() { return slots.empty() ? dropped : slots.back(); }
    void Add(int Slot::*number, int amount);

    /// The number of every question, with commas between.
    std::string Joined(int Slot::*number) const;
    /// "position:number" for the questions whose number is not 0, between a label and an ending; empty if none is.
    std::string CreateStatsString(std::string_view label, int Slot::*number, std::string_view ending = "") const;

private:
    std::vector<Slot> slots;
    Slot dropped;
};

/// The record of a game of timed questions.
class QuestionGameStats : public MiniGameStats {
public:
    void AddCorrectAnswer(int questionId) { Last().answered = std::to_string(questionId) + "c"; }
    void AddIncorrectAnswer(int questionId) { Last().answered = std::to_string(questionId); }
    /// The time limit.
    void AddCalculatedQuestionTime(int questionTime) { Last().calculatedTime = questionTime; }
    void AddHint5050Usage(int hintAmount) { Add(&Slot::hints5050, hintAmount); }
    void AddHintCasUsage(int hintAmount) { Add(&Slot::hintsCas, hintAmount); }
    void AddHintMozogUsage(int hintAmount) { Add(&Slot::hintsMozog, hintAmount); }
    using MiniGameStats::AddLivesRanOut;
    using MiniGameStats::AddLivesRefill;

    using MiniGameStats::Answers;
    std::string CalculatedTimes() const { return Joined(&Slot::calculatedTime); }
    /// The hints bought, by kind and question, as in "5_2:1;C_3:2;M_2:1".
    std::string Hints() const;
};

/// The record of a basic field.
class BasicBasicQuestionsMiniGameStats : public QuestionGameStats {
public:
    using MiniGameStats::Lives;
};

/// The record of a bonus multiple-choice game, which costs no lives.
class SpecialBasicQuestionsMiniGameStats : public QuestionGameStats {};

/// The record of a bonus true/false game, which costs no lives and offers no 50:50 hint.
class SpecialTFQuestionsMiniGameStats : public QuestionGameStats {};

/// The record of a memory game, in which each matched pair counts as a question.
class SpecialPEXQuestionsMiniGameStats : public MiniGameStats {
public:
    void AddCorrectAnswer(const std::string& pexesoId) { Last().answered = pexesoId; }
    // These two belong to the whole game.
    void AddNumberOfTries(int tries);
    void AddTotalGameTime(int gameTime) { totalGameTime = gameTime; }

    using MiniGameStats::Answers;
    std::string NumberOfTries() const { return std::to_string(numberOfTries); }
    std::string TotalGameTime() const { return std::to_string(totalGameTime); }

private:
    int numberOfTries = 0;
    int totalGameTime = 0;
};

/// The record of a travel puzzle, in which each word to spell counts as a question.
class TravelQuestionsMiniGameStats : public MiniGameStats {
public:
    void AddHintPismenoUsage(int hintAmount) { Add(&Slot::hintsPismeno, hintAmount); }
    void AddNumberOfIncorrectTries(int numberOfTries) { Add(&Slot::incorrectTries, numberOfTries); }
    using MiniGameStats::AddLivesRanOut;
    using MiniGameStats::AddLivesRefill;
    // These two belong to the whole game.
    void AddTrojlevelId(int id) { trojlevelId = id; }
    void AddQuestionId(int id) { questionId = id; }

    /// As in "tid:3,qid:57".
    std::string ID() const;
    std::string NumberOfIncorrectTries() const { return Joined(&Slot::incorrectTries); }
    std::string Hints() const { return CreateStatsString("P_", &Slot::hintsPismeno); }
    using MiniGameStats::Lives;

private:
    int trojlevelId = 0;
    int questionId = 0;
};

} // namespace quorvex
