#pragma once

#include "core/EventManager.h"
#include "gameplay/minigames/MiniGame.h"
#include "gameplay/minigames/MiniGameStats.h"
#include "gameplay/minigames/Question.h"

namespace quorvex {

/// The puzzle that ends a block: four answers spelled letter by letter, with no clock and a life for each wrong letter.
class TravelQuestionsMiniGame final : public MiniGame {
public:
    TravelQuestionsMiniGame(int trojlevel_id, std::shared_ptr<const TravelQuestion> travelQuestion);

    void StartNewGame();

    const std::shared_ptr<const TravelQuestion>& OriginalTravelQuestion() const { return originalTravelQuestion; }
    const TravelQuestionsMiniGameStats& GameStats() const { return stats; }

private:
    void DisplayTravelQuestion();
    void IncorrectLetterClick();
    void UserAnswerChange(int userAnswerLength, int questionAnswerLength);
    void SubQuestionAnsweredCorrectly();
    void HintPismenoWasUsed();
    void End(const TravelResult& result);

    std::shared_ptr<const TravelQuestion> originalTravelQuestion;
    int trojlevelId;
    /// Of the next sub-question to show.
    std::size_t travelSubQuestionArrIndex = 0;
    UtcTime activeTravelQuestionStarted;
    TravelQuestionsMiniGameStats stats;
};

} // namespace quorvex
