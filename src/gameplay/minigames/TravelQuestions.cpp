/*
 * Keeps a pool of travel questions and the set of solved blocks in memory. Both are read together
 * from the database at construction, on a language change and when a draw finds the pool empty.
 * Solving a question updates memory and database side by side, without a reload.
 */
#include "gameplay/minigames/TravelQuestions.h"

#include "core/EventManager.h"
#include "core/GV.h"
#include "core/Randomer.h"
#include "persistence/DatabaseManager.h"
#include "persistence/SessionManager.h"
#include "services/achievements/AchievementsValidator.h"

namespace quorvex {

TravelQuestions::TravelQuestions() : languageChanges(Hub().OnSystemLanguageChange.Add([this] { DatabaseChanged(); })) {
    LoadTravelQuestionsFromDb(false);
}

std::shared_ptr<const TravelQuestion> TravelQuestions::GetRandomTravelQuestion() {
    if (travelQuestionsList.empty())
        LoadTravelQuestionsFromDb(true);
    return Randomer::Instance().Pick(travelQuestionsList);
}

void TravelQuestions::RemoveTravelQuestion(int trojlevel_id, const std::shared_ptr<const TravelQuestion>& tq) {
    // Shared pointers compare by address, so tq leaves the pool only if it came from the current
    // load.
    std::erase(travelQuestionsList, tq);
    completedTravelTrojlevelIds.insert(trojlevel_id);
    Database().SetTravelQuestionAsAnswered(trojlevel_id, tq->QuestionId());
    AchievementsValidator::Instance().VyhodnotAchPreSvetyLandy(
        [] { Session().AddDollars(GV::PocetDolarovAkoOdmenaZaOdomknutyTrojlevelAchievement); });
}

void TravelQuestions::LoadTravelQuestionsFromDb(bool reset) {
    travelQuestionsList = Database().LoadTravelQuestionsFromDb(reset);
    completedTravelTrojlevelIds = Database().LoadCompletedTravelTrojlevelIds();
}

} // namespace quorvex
