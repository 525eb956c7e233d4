/*
 * Leads the player through the sub-questions of one travel question in their order. The letter
 * screen reports wrong letters, which cost lives, and the growing answer, which leads to the next
 * sub-question or to the win once it is complete. Both ways out, winning and running out of lives,
 * pass through End.
 */
#include "gameplay/minigames/TravelQuestionsMiniGame.h"

#include "core/EventManagerGO.h"
#include "gameplay/screens/TravelGO.h"
#include "persistence/SessionManager.h"
#include "platform/Platform.h"
#include "services/stats/AnalyticsManager.h"
#include "ui/animation/AnimationManager.h"

namespace quorvex {

TravelQuestionsMiniGame::TravelQuestionsMiniGame(int trojlevel_id, std::shared_ptr<const TravelQuestion> travelQuestion)
    : originalTravelQuestion(std::move(travelQuestion)), trojlevelId(trojlevel_id) {
    stats.AddTrojlevelId(trojlevelId);
    stats.AddQuestionId(originalTravelQuestion->QuestionId());
    Listen(Hub().OnTravelQuestionsIncorrectLetterClick, [this] { IncorrectLetterClick(); });
    Listen(Hub().OnTravelQuestionsUserAnswerChange, [this](int found, int needed) { UserAnswerChange(found, needed); });
    Listen(Hub().OnHintPismenkoUse, [this] { HintPismenoWasUsed(); });
}

void TravelQuestionsMiniGame::StartNewGame() {
    Hub().HintPismenkoPriceWasSet(GV::CenaHintuPismeno());
    DisplayTravelQuestion();
}

void TravelQuestionsMiniGame::DisplayTravelQuestion() {
    stats.NewQuestion();
    activeTravelQuestionStarted = UtcNow();
    // The index moves on as the sub-question is shown, so it also counts those shown. With four of
    // them it is 4 after the last, and the test 4 < 4 in SubQuestionAnsweredCorrectly fails, which
    // means a win.
    const auto& [text, answer] = originalTravelQuestion->SubQuestions().at(travelSubQuestionArrIndex++);
    TravelGO::Instance().PrepareQuestion(text, answer);
    Transitions().PlayPismenkovaIn({});
}

void TravelQuestionsMiniGame::IncorrectLetterClick() {
    stats.AddNumberOfIncorrectTries(1);
    Session().AddLives(-1);
    if (Session().Lives() > 0)
        return;

    stats.AddLivesRanOut(1);
    // A refill resumes the same sub-question. Its start time is not renewed, so the time spent on
    // the offer counts as answering time.
    const auto refilled = [this] {
        stats.AddLivesRefill(1);
        SwitchInputOn();
    };
    OfferLife(refilled, [this] { End({.trojlevel_id = trojlevelId, .livesRanOut = true}); });
}

void TravelQuestionsMiniGame::UserAnswerChange(int userAnswerLength, int questionAnswerLength) {
    // Only lengths are compared, since wrong letters arrive by their own event: 2 of 5 asks for
    // another letter, 5 of 5 completes the answer.
    if (userAnswerLength != questionAnswerLength) {
        TravelGO::Instance().CanAnswer();
        return;
    }
    stats.AddNeededQuestionTime(WholeSecondsSince(activeTravelQuestionStarted));
    TravelGO::Instance().SubQuestionSpravneZodpovedana(WhileRunning([this] { SubQuestionAnsweredCorrectly(); }));
}

void TravelQuestionsMiniGame::SubQuestionAnsweredCorrectly() {
    if (travelSubQuestionArrIndex < originalTravelQuestion->SubQuestions().size())
        Transitions().PlayPismenkovaOut(KeepInputOff(WhileRunning([this] { DisplayTravelQuestion(); })));
    else
        End({.win = true, .trojlevel_id = trojlevelId});
}

void TravelQuestionsMiniGame::HintPismenoWasUsed() {
    Session().AddCoins(-GV::CenaHintuPismeno());
    AnalyticsManager::Instance().PocetPouzitiHintuPismenoPlus(1);
    stats.AddHintPismenoUsage(1);
}

void TravelQuestionsMiniGame::End(const TravelResult& result) {
    UnSubscribeFromEvents();
    // The lambda holds a copy of the result and no this, so it depends neither on the parameter
    // nor on the game still being there when it runs.
    TravelGO::Instance().Leave([result] { Hub().TravelQuestionsGameEnded(result); });
}

} // namespace quorvex
