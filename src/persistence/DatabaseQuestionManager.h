#pragma once

#include "gameplay/minigames/SpecialQuestions.h"
#include "persistence/DatabaseFile.h"
#include "persistence/DatabaseQuestionManagerGO.h"

#include <map>
#include <set>

namespace quorvex {

/// Makes question records from the banks of the display language, and stores what the player has done on the board.
class DatabaseQuestionManager : public Singleton<DatabaseQuestionManager> {
public:
    /// The three games of a bonus level.
    enum class SpecialQuestion { Moznosti, Tf, Pexeso };

    DatabaseQuestionManager();

    /// The set of the display language; without one, the set that was in use, which at first is English.
    const QuestionsLanguageSO& CL();
    void SetLanguage();

    // New records at every call, in bank order. Answered ones are left out, unless `reset` is set or none would remain.
    QuestionList<BasicQuestion> LoadBasicQuestionsFromDb(bool reset);
    QuestionList<TravelQuestion> LoadTravelQuestionsFromDb(bool reset);
    /// A bonus level always gets all its questions.
    SpecialQuestions::QuestionsContainer LoadSpecialQuestionsFromDb(int level_id);

    // An id without settings has a success limit of 0, and as a block the one bonus level 0.
    static SpecialQuestionsSettingsDataContainer LoadSpecialQuestionsSettingsFromDb(int level_id);
    static TravelQuestionsSettingsDataContainer LoadTravelQuestionsSettingsFromDb(int trojlevel_id);

    // Basic fields: the questions that won them, and whether each earned its star. A field's first record counts.
    void SetBasicQuestionsAsAnswered(const QuestionList<BasicQuestion>& questions);
    void SetBasicFieldsStarData(int fieldId, bool isStar);
    std::map<int, bool> LoadBasicFieldsStarData() const;

    // Bonus levels: the best result ever in each game, and the diary of levels that reached their success limit.
    void SetSpecialQuestionsAsAnswered(int level_id, SpecialQuestion typ, int hodnota);
    SpecialQuestions::SpecialQuestionStats LoadSpecialQuestionsStatsFromDb(int level_id) const;
    void SetSpecialQuestionsDiaryAsCompleted(int level_id);
    bool IsSpecialQuestionsDiaryCompleted(int level_id) { return Diary().contains(level_id); }

    // Blocks. One that is solved again keeps its first question.
    void SetTravelQuestionAsAnswered(int trojlevel_id, int q_id);
    std::set<int> LoadCompletedTravelTrojlevelIds() const;

    void ResetQuestionProgress();

private:
    std::set<int> LoadAnsweredBBQuestions() const;
    std::set<int> LoadAnsweredTRAVQuestions() const;
    std::set<int>& Diary();

    const QuestionsLanguageSO* currentLanguage = nullptr;
    Subscription languageChanges;

    DatabaseFile basicFile;
    DatabaseFile specialFile;
    DatabaseFile starFile;
    std::optional<std::set<int>> completedSpecialQuestionsDiaryIds;
};

} // namespace quorvex
