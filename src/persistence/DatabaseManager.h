#pragma once

#include "persistence/DatabaseAchievementManager.h"
#include "persistence/DatabaseAnalyticsManager.h"
#include "persistence/DatabasePlayerManager.h"
#include "persistence/DatabaseQuestionManager.h"

namespace quorvex {

/// The one door to saved progress and to the questions. Each operation belongs to one of four stores, which describes
/// it. A store that cannot use its file throws a `StorageError`; one that could not be made is tried again at its
/// next use.
class DatabaseManager : public Singleton<DatabaseManager> {
public:
    // Both go through all four stores, and only report on the console those that fail.
    void Init();
    /// Lifetime statistics stay. So does everything in memory: the caller is expected to end the game.
    void ResetProgress();

    // The player.
    std::string GetPlayerData(std::string_view key) { return Player().GetPlayerData(key); }
    void SetPlayerData(std::string_view key, std::string_view value) { Player().UpdatePlayerData(key, value); }

    // Basic fields.
    QuestionList<BasicQuestion> LoadBasicQuestionsFromDb(bool reset) {
        return Questions().LoadBasicQuestionsFromDb(reset);
    }
    void SetBasicQuestionsAsAnswered(const QuestionList<BasicQuestion>& questions) {
        Questions().SetBasicQuestionsAsAnswered(questions);
    }
    std::map<int, bool> LoadBasicFieldsStarData() { return Questions().LoadBasicFieldsStarData(); }
    void SetBasicFieldsStarData(int fieldId, bool isStar) { Questions().SetBasicFieldsStarData(fieldId, isStar); }

    // Bonus levels.
    SpecialQuestions::QuestionsContainer LoadSpecialQuestionsFromDb(int level_id) {
        return Questions().LoadSpecialQuestionsFromDb(level_id);
    }
    SpecialQuestionsSettingsDataContainer LoadSpecialQuestionsSettingsFromDb(int level_id) {
        return DatabaseQuestionManager::LoadSpecialQuestionsSettingsFromDb(level_id);
    }
    SpecialQuestions::SpecialQuestionStats LoadSpecialQuestionsStatsFromDb(int level_id) {
        return Questions().LoadSpecialQuestionsStatsFromDb(level_id);
    }
    void SetSpecialQuestionsAsAnswered(int level_id, DatabaseQuestionManager::SpecialQuestion typ, int hodnota) {
        Questions().SetSpecialQuestionsAsAnswered(level_id, typ, hodnota);
    }
    bool IsSpecialQuestionsDiaryCompleted(int level_id) {
        return Questions().IsSpecialQuestionsDiaryCompleted(level_id);
    }
    void SetSpecialQuestionsDiaryAsCompleted(int level_id) {
        Questions().SetSpecialQuestionsDiaryAsCompleted(level_id);
    }

    // Blocks and their travel questions.
    QuestionList<TravelQuestion> LoadTravelQuestionsFromDb(bool reset) {
        return Questions().LoadTravelQuestionsFromDb(reset);
    }
    TravelQuestionsSettingsDataContainer LoadTravelQuestionsSettingsFromDb(int id) {
        return DatabaseQuestionManager::LoadTravelQuestionsSettingsFromDb(id);
    }
    std::set<int> LoadCompletedTravelTrojlevelIds() { return Questions().LoadCompletedTravelTrojlevelIds(); }
    void SetTravelQuestionAsAnswered(int trojlevel_id, int q_id) {
        Questions().SetTravelQuestionAsAnswered(trojlevel_id, q_id);
    }

    // Achievements.
    const std::vector<DatabaseAchievementManager::AchievementData>& DbAchievements() {
        return Achievements().Achievements();
    }
    const DatabaseAchievementManager::AchievementData* GetAchievement(std::string_view achievementName) {
        return Achievements().GetAchievement(achievementName);
    }
    void UnlockAchievement(std::string_view achievementName, bool unlockedOnline) {
        Achievements().UnlockAchievement(achievementName, unlockedOnline);
    }

    // Statistics.
    std::string GetStPlayerAnalytics(std::string_view key) { return Statistics().GetStPlayerAnalytics(key); }
    void SetStPlayerAnalytics(std::string_view key, std::string_view value) {
        Statistics().UpdateStPlayerAnalytics(key, value);
    }
    std::string GetLtPlayerAnalytics(std::string_view key) { return Statistics().GetLtPlayerAnalytics(key); }
    void SetLtPlayerAnalytics(std::string_view key, std::string_view value) {
        Statistics().UpdateLtPlayerAnalytics(key, value);
    }
    /// Swallows every failure.
    void SetBasicQuestionsAnsweredAnalytics(const DatabaseAnalyticsManager::AnswerLog& answers);

private:
    static DatabasePlayerManager& Player() { return DatabasePlayerManager::Instance(); }
    static DatabaseQuestionManager& Questions() { return DatabaseQuestionManager::Instance(); }
    static DatabaseAchievementManager& Achievements() { return DatabaseAchievementManager::Instance(); }
    static DatabaseAnalyticsManager& Statistics() { return DatabaseAnalyticsManager::Instance(); }
};

/// Short for `DatabaseManager::Instance()`.
inline DatabaseManager& Database() {
    return DatabaseManager::Instance();
}

/// Opens the stores with the main scene.
class DatabaseManagerGO : public Component, public ComponentSingleton<DatabaseManagerGO> {
public:
    static DatabaseManager& Manager() { return Database(); }

private:
    void Awake() override { Database().Init(); }
};

} // namespace quorvex
