/*
 * Answers text lookups for the current display language. On a language change it picks a record,
 * then rebuilds its indexes: achievements by id and summary texts by result number. Reminders skip
 * the indexes and are read from the record through `CL()`. `currentLanguage` and the achievement
 * index point into the list held by `UITextManagerGO`, so that list must be filled first and must
 * not be resized or moved afterwards.
 */
#include "core/UITextManager.h"

#include "core/EventManager.h"
#include "core/Randomer.h"
#include "core/SettingsManager.h"

#include <algorithm>

namespace quorvex {

namespace {

using TextsByResult = std::map<int, std::vector<std::string>>;

// An empty list gives a default-built item: an empty string, or a reminder with both texts empty.
template <class Item>
Item AnyOf(const std::vector<Item>& items) {
    return items.empty() ? Item{} : Randomer::Instance().Pick(items);
}

std::string AnyFor(const TextsByResult& texts, int result) {
    const auto found = texts.find(result);
    return found == texts.end() ? std::string() : AnyOf(found->second);
}

/// Records for the same result pool their texts.
template <class Record>
TextsByResult Pool(const std::vector<Record>& records, int Record::*result, std::vector<std::string> Record::*texts) {
    // Two records for 3, one holding a and the other b, become a single list a, b under 3:
    // `operator[]` makes the list at the first record and later ones append to it.
    TextsByResult pooled;
    for (const Record& record : records)
        std::ranges::copy(record.*texts, std::back_inserter(pooled[record.*result]));
    return pooled;
}

} // namespace

UITextManager::UITextManager() : languageChanges(Hub().OnSystemLanguageChange.Add([this] { LanguageChanged(); })) {
    // The event covers later changes only, so the first load is done by hand.
    LanguageChanged();
}

const UILanguageSO& UITextManager::CL() {
    // Catches a setting that changed before `LanguageChanged` has run. Only the pointer moves
    // here, not the indexes. If the wanted language has no record, the test stays true and each
    // call searches again, ending at the same record.
    if (currentLanguage->jazyk != SettingsManager::Instance().DisplayLanguage())
        SetLanguage();
    return *currentLanguage;
}

const UILanguageAchievementsDataContainer*
UITextManager::GetAchievementLanguageData(AchievementsData::AvailableAchievements achievement) const {
    const auto found = achievements.find(achievement);
    return found == achievements.end() ? nullptr : found->second;
}

std::string UITextManager::GetBasicQuestionSumarKratkyText(int pocetSpravnychOdpovedi) const {
    return AnyFor(basicQuestionSumarKratkyText, pocetSpravnychOdpovedi);
}

std::string UITextManager::GetBasicQuestionSumarDlhyText(int pocetSpravnychOdpovedi) const {
    return AnyFor(basicQuestionSumarDlhyText, pocetSpravnychOdpovedi);
}

std::string UITextManager::GetSpecialMinihraSumarKratkyText(int pocetZiskanychHviezdiciek) const {
    return AnyFor(specialMinihraSumarKratkyText, pocetZiskanychHviezdiciek);
}

std::string UITextManager::GetSpecialMinihraSumarDlhyText(int pocetZiskanychHviezdiciek) const {
    return AnyFor(specialMinihraSumarDlhyText, pocetZiskanychHviezdiciek);
}

NoActivityReminderNotifikacia UITextManager::GetFirstNoActivityReminderNotif() {
    return AnyOf(CL().firstNoActivityReminderNotifikacie);
}

NoActivityReminderNotifikacia UITextManager::GetSecondNoActivityReminderNotif() {
    return AnyOf(CL().secondNoActivityReminderNotifikacie);
}

NoActivityReminderNotifikacia UITextManager::GetThirdNoActivityReminderNotif() {
    return AnyOf(CL().thirdNoActivityReminderNotifikacie);
}

void UITextManager::LanguageChanged() {
    // Comes first because `CL()` in the refresh steps reads through `currentLanguage`, which may
    // still be null.
    SetLanguage();
    RefreshAchievements();
    RefreshBasicQuestionSumarTexty();
    RefreshSpecialMinihraSumarTexty();
}

void UITextManager::SetLanguage() {
    const UITextManagerGO& records = UITextManagerGO::Instance();
    // No match leaves the record in use as it is. English and then the first record serve only
    // while none has been chosen; `at(0)` throws if the list is empty.
    if (const UILanguageSO* match = records.Find(SettingsManager::Instance().DisplayLanguage()))
        currentLanguage = match;
    if (!currentLanguage)
        currentLanguage = records.Find(SystemLanguage::English);
    if (!currentLanguage)
        currentLanguage = &records.languages.at(0);
}

// For an achievement listed twice, `try_emplace` keeps the first texts.
void UITextManager::RefreshAchievements() {
    achievements.clear();
    for (const UILanguageAchievementsSO& list : CL().achievementy)
        for (const UILanguageAchievementsDataContainer& texts : list.achievementy)
            achievements.try_emplace(texts.achievement, &texts);
}

void UITextManager::RefreshBasicQuestionSumarTexty() {
    using Record = UILanguageBasicQuestionSumarTexty;
    const auto& records = CL().basicQuestionSumarneTexty;
    basicQuestionSumarKratkyText = Pool(records, &Record::pocetUspesnychOdpovedi, &Record::kratkeTexty);
    basicQuestionSumarDlhyText = Pool(records, &Record::pocetUspesnychOdpovedi, &Record::dlheTexty);
}

void UITextManager::RefreshSpecialMinihraSumarTexty() {
    using Record = UILanguageSpecialMinihraSumarTexty;
    const auto& records = CL().specialMinihraSumarneTexty;
    specialMinihraSumarKratkyText = Pool(records, &Record::pocetZiskanychHviezdiciek, &Record::kratkeTexty);
    specialMinihraSumarDlhyText = Pool(records, &Record::pocetZiskanychHviezdiciek, &Record::dlheTexty);
}

// Of two records with the same language the first wins, and the pointer lasts only as long as
// `languages` stays unchanged.
const UILanguageSO* UITextManagerGO::Find(SystemLanguage jazyk) const {
    const auto found = std::ranges::find(languages, jazyk, &UILanguageSO::jazyk);
    return found == languages.end() ? nullptr : &*found;
}

} // namespace quorvex
