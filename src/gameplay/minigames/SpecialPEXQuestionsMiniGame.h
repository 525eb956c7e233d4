#pragma once

#include "gameplay/minigames/MiniGame.h"
#include "gameplay/minigames/MiniGameStats.h"
#include "gameplay/minigames/Question.h"

namespace quorvex {

/// A bonus level's memory game: twelve pairs, played as two halves of six under one clock.
/// Its result is the pairs that were matched and the level's pairs that were not.
class SpecialPEXQuestionsMiniGame final : public MiniGame {
public:
    explicit SpecialPEXQuestionsMiniGame(QuestionList<PexesoQuestion> pexesoQuestions);

    void StartNewGame();

    const SpecialPEXQuestionsMiniGameStats& GameStats() const { return stats; }

private:
    void CorrectTurn(const std::string& pexesoId);
    void IncorrectTurn();
    void VyhodnotStavHry();
    void ZobrazPexeso(int firstPair, bool animovatAjPrichodCasu);
    void End();

    int AllPairs() const { return static_cast<int>(pexQuestionsWorkingCopy.size()); }

    QuestionList<PexesoQuestion> pexQuestionsWorkingCopy;
    /// The moment of the last match, or of the start.
    UtcTime activePEXQuestionStarted;
    UtcTime activePEXGameStarted;
    int pexesoCorrectTurns = 0;
    bool bolaDruhaPolkaZobrazena = false;
    SpecialPEXQuestionsMiniGameStats stats;
};

} // namespace quorvex
