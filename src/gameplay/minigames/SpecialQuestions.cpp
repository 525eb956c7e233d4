/*
 * Reads a bonus level's questions from the database at construction and keeps the language beside
 * them; the query itself is given only the level id.
 */
#include "gameplay/minigames/SpecialQuestions.h"

#include "core/SettingsManager.h"
#include "persistence/DatabaseManager.h"

namespace quorvex {

SpecialQuestions::SpecialQuestions(int level_id)
    : SpecialQuestions(level_id, SettingsManager::Instance().DisplayLanguage()) {}

SpecialQuestions::SpecialQuestions(int level_id, SystemLanguage questionsLanguage)
    : questions(Database().LoadSpecialQuestionsFromDb(level_id)), level_id(level_id),
      questionsLanguage(questionsLanguage) {}

} // namespace quorvex
