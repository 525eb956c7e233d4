#pragma once

#include "persistence/LevelSettings.h"
#include "persistence/QuestionsLanguageSO.h"
#include "platform/engine/Component.h"
#include "platform/engine/Singleton.h"

#include <filesystem>

namespace quorvex {

struct UILanguageSO;

/// Holds the question sets of all languages and the level settings.
class DatabaseQuestionManagerGO : public Component, public ComponentSingleton<DatabaseQuestionManagerGO> {
public:
    /// Reads "levels" and "questions" in the assets folder. Whatever is malformed, or too little to play with, is an
    /// `AssetError` that names the file and the entry.
    DatabaseQuestionManagerGO(const std::filesystem::path& assets, const std::vector<UILanguageSO>& languages);

    /// Null for a language without questions, which English never is.
    const QuestionsLanguageSO* Find(SystemLanguage jazyk) const;

    const SpecialQuestionsSettingsSO specialQuestionsSettings;
    const TravelQuestionsSettingsSO travelQuestionsSettings;
    const std::vector<QuestionsLanguageSO> questions;
};

} // namespace quorvex
