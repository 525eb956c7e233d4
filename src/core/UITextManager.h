#pragma once

#include "core/UILanguageSO.h"
#include "platform/engine/Component.h"
#include "platform/engine/Singleton.h"

#include <map>

namespace quorvex {

/// The interface's texts in the display language.
class UITextManager : public Singleton<UITextManager> {
public:
    UITextManager();

    /// The record of the display language; without one, the record that was in use, which at first is English.
    const UILanguageSO& CL();

    /// Null when the language has no texts for it.
    const UILanguageAchievementsDataContainer*
    GetAchievementLanguageData(AchievementsData::AvailableAchievements achievement) const;

    // A random text for a result, or the empty text.
    std::string GetBasicQuestionSumarKratkyText(int pocetSpravnychOdpovedi) const;
    std::string GetBasicQuestionSumarDlhyText(int pocetSpravnychOdpovedi) const;
    std::string GetSpecialMinihraSumarKratkyText(int pocetZiskanychHviezdiciek) const;
    std::string GetSpecialMinihraSumarDlhyText(int pocetZiskanychHviezdiciek) const;

    // A random reminder, or an empty one.
    NoActivityReminderNotifikacia GetFirstNoActivityReminderNotif();
    NoActivityReminderNotifikacia GetSecondNoActivityReminderNotif();
    NoActivityReminderNotifikacia GetThirdNoActivityReminderNotif();

private:
    using TextsByResult = std::map<int, std::vector<std::string>>;

    void LanguageChanged();
    void SetLanguage();
    void RefreshAchievements();
    void RefreshBasicQuestionSumarTexty();
    void RefreshSpecialMinihraSumarTexty();

    const UILanguageSO* currentLanguage = nullptr;
    std::map<AchievementsData::AvailableAchievements, const UILanguageAchievementsDataContainer*> achievements;
    TextsByResult basicQuestionSumarKratkyText;
    TextsByResult basicQuestionSumarDlhyText;
    TextsByResult specialMinihraSumarKratkyText;
    TextsByResult specialMinihraSumarDlhyText;
    Subscription languageChanges;
};

/// Short for the current language's record.
inline const UILanguageSO& Texts() {
    return UITextManager::Instance().CL();
}

/// Holds the records of all display languages, in the order in which the settings step through them.
class UITextManagerGO : public Component, public ComponentSingleton<UITextManagerGO> {
public:
    explicit UITextManagerGO(std::vector<UILanguageSO> languages) : languages(std::move(languages)) {}

    /// Null for a language that the game does not speak.
    const UILanguageSO* Find(SystemLanguage jazyk) const;

    const std::vector<UILanguageSO> languages;
};

} // namespace quorvex
