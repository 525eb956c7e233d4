/*
 * Opens and resets the four stores in turn. Each has a ReportFailure of its own, so one that
 * throws is logged and the others still get their turn.
 */
#include "persistence/DatabaseManager.h"

#include "platform/Errors.h"

namespace quorvex {

void DatabaseManager::Init() {
    // Getting the instance is the whole step, since the store's constructor opens its file and
    // seeds it.
    ReportFailure("opening the player's data", Player);
    ReportFailure("opening the question progress", Questions);
    ReportFailure("opening the achievements", Achievements);
    ReportFailure("opening the statistics", Statistics);
}

void DatabaseManager::ResetProgress() {
    ReportFailure("resetting the player's data", [] { Player().ResetPlayerProgress(); });
    ReportFailure("resetting the question progress", [] { Questions().ResetQuestionProgress(); });
    ReportFailure("resetting the achievements", [] { Achievements().ResetAchievementsProgress(); });
    ReportFailure("resetting the statistics", [] { Statistics().ResetStAnalyticsProgress(); });
}

void DatabaseManager::SetBasicQuestionsAnsweredAnalytics(const DatabaseAnalyticsManager::AnswerLog& answers) {
    Attempt([&] { Statistics().SaveBasicQuestionsAnswersAnalytics(answers); });
}

} // namespace quorvex
