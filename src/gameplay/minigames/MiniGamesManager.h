#pragma once

#include "core/GV.h"
#include "gameplay/minigames/QuestionsMiniGames.h"
#include "gameplay/minigames/SpecialPEXQuestionsMiniGame.h"
#include "gameplay/minigames/SpecialQuestions.h"
#include "gameplay/minigames/TravelQuestionsMiniGame.h"

#include <optional>

namespace quorvex {

/// Starts and scores every mini-game. It answers the hub's start events by bringing up the right screens and making
/// the game, and its end events by applying the result to progress, statistics and achievements.
class MiniGamesManager : public Singleton<MiniGamesManager> {
public:
    MiniGamesManager();

    /// A bonus game's success in whole per cent; 0 for one without answers.
    static int SuccessRate(const GameResult& result);
    static int VypocitajPocetHviezd(int uspesnost);

private:
    // A basic field.
    void StartNewBasicBasicMiniGame();
    void BasicBasicQuestionsMiniGameEnd(const GameResult& result);
    void ScoreBasicField(const GameResult& result, bool won);

    // A bonus level.
    void SpecialQuestionsInit(int levelId);
    void StartNewSpecialBasicMiniGame();
    void StartNewSpecialTFMiniGame();
    void StartNewSpecialPexesoMiniGame();
    void SpecialBasicQuestionsMiniGameEnd(const GameResult& result);
    void SpecialTFQuestionsMiniGameEnd(const GameResult& result);
    void SpecialPexesoQuestionsMiniGameEnd(const GameResult& result);
    void ScoreBonusGame(GV::SpecialMinihra kind, const GameResult& result);

    // The travel puzzle.
    void TravelQuestionsMiniGameStart(int trojlevel_id);
    void TravelQuestionsMiniGameEnd(const TravelResult& result);

    // A game stays until the next of its kind, as it is still running when it raises its end event.
    std::optional<BasicBasicQuestionsMiniGame> activeBasicBasicQuestionsGame;
    std::optional<SpecialQuestions> activeSpecialQuestions;
    std::optional<SpecialBasicQuestionsMiniGame> activeSpecialBasicQuestionsGame;
    std::optional<SpecialTFQuestionsMiniGame> activeSpecialTFQuestionsGame;
    std::optional<SpecialPEXQuestionsMiniGame> activeSpecialPexesoQuestionsGame;
    std::optional<TravelQuestionsMiniGame> activeTravelQuestionsGame;
    Subscriptions subscriptions;
};

} // namespace quorvex
