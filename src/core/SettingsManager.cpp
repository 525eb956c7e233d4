/*
 * Loads the display language at construction and, when it really changes, saves it before telling
 * the hub.
 */
#include "core/SettingsManager.h"

#include "core/EventManager.h"
#include "platform/Platform.h"

namespace quorvex {

// With no saved language the default is written at once, so the next start finds the key. No event
// is raised here.
SettingsManager::SettingsManager() {
    const Preferences& preferences = Device().preferences;
    if (preferences.HasKey(SettingsData::DisplayLanguageString))
        displayLanguage = ZiskajLanguageZoStringu(preferences.GetString(SettingsData::DisplayLanguageString));
    else
        StoreLanguage(GV::DefaultDisplayLanguage());
}

void SettingsManager::SetDisplayLanguage(SystemLanguage language) {
    if (language == displayLanguage)
        return;
    StoreLanguage(language);
    // Comes after storing because `UITextManager` reads the new language back from this object.
    Hub().SystemLanguageChanged();
}

SystemLanguage SettingsManager::ZiskajLanguageZoStringu(std::string_view jazyk) {
    return LanguageNamed(jazyk).value_or(SystemLanguage::English);
}

void SettingsManager::StoreLanguage(SystemLanguage language) {
    displayLanguage = language;
    Device().preferences.SetString(SettingsData::DisplayLanguageString, std::string(NameOf(language)));
    Device().preferences.Save();
}

} // namespace quorvex
