#pragma once

#include "gameplay/minigames/Question.h"
#include "platform/engine/Singleton.h"

#include <set>

namespace quorvex {

/// The unsolved travel questions of the display language, and the blocks whose travel question is solved.
class TravelQuestions : public Singleton<TravelQuestions> {
public:
    TravelQuestions();

    /// It stays in the pool. When none is left, the whole bank comes back first.
    std::shared_ptr<const TravelQuestion> GetRandomTravelQuestion();
    /// Saves the block as solved by that question, and pays for the achievements that this unlocks.
    void RemoveTravelQuestion(int trojlevel_id, const std::shared_ptr<const TravelQuestion>& tq);
    bool IsTravelQuestionCompleted(int trojlevel_id) const {
        return completedTravelTrojlevelIds.contains(trojlevel_id);
    }

    /// With `reset`, solved questions come back too.
    void LoadTravelQuestionsFromDb(bool reset);
    void DatabaseChanged() { LoadTravelQuestionsFromDb(false); }

private:
    QuestionList<TravelQuestion> travelQuestionsList;
    std::set<int> completedTravelTrojlevelIds;
    Subscription languageChanges;
};

} // namespace quorvex
