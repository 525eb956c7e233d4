/*
 * Fills the settings screen's texts and carries out its button clicks. A toggle reaches its
 * setting through getter and setter pointers into SettingsManager, and Flip stores the opposite
 * value before redrawing, so the picture follows what was stored. The click handlers differ in
 * what surrounds Flip: sounds, music, a question, a report to analytics. The language, delete and
 * tutorial buttons have no toggle and work through other managers.
 */
#include "ui/screens/NastaveniaGO.h"

#include "core/EventManager.h"
#include "core/SoundManager.h"
#include "core/UITextManager.h"
#include "persistence/DatabaseManager.h"
#include "platform/Errors.h"
#include "platform/Unicode.h"
#include "platform/engine/Engine.h"
#include "services/analytics/AnalyticsDataPrivacyManager.h"
#include "services/analytics/RemoteAnalyticsManager.h"
#include "ui/dialogs/NotificationManager.h"
#include "ui/tutorials/TutorialsManager.h"

#include <algorithm>

namespace quorvex {

void NastaveniaGO::OnEnable() {
    Listen(Hub().OnSystemLanguageChange, [this] { ReloadStrings(); });
    ReloadStrings();
}

void NastaveniaGO::ReloadStrings() {
    // A caption holds a member pointer instead of a string, so one loop can read it from whichever
    // language Texts() gives now.
    for (const Caption& caption : widgets.captions)
        caption.text->text = unicode::ToUpper(Texts().*caption.field);
    widgets.verzia.text = Device().system.ProductName() + " v" + Device().system.Version();
}

void SettingToggle::Flip() {
    (SettingsManager::Instance().*set)(!IsOn());
    RefreshniObrazok();
}

void HudbaGO::Click() {
    Sounds().DefaultUISound();
    // Each of the two is let through only while music is on.
    Sounds().StopBGMusic();
    // Flip has to stay between the two calls. Pressed while on, the stop passes and the start is
    // refused; pressed while off, it is the other way round. Flipping before the stop or after the
    // start would leave music playing with the setting off.
    Flip();
    Sounds().StartBGMusic();
    RemoteAnalyticsManager::Instance().ZmenaHudby();
}

void ZvukyGO::Click() {
    Flip();
    Sounds().DefaultUISound();
    RemoteAnalyticsManager::Instance().ZmenaZvukov();
}

void VibracieGO::Click() {
    Sounds().DefaultUISound();
    Flip();
    RemoteAnalyticsManager::Instance().ZmenaVibracii();
}

void NotifikacieGO::Click() {
    Sounds().DefaultUISound();
    Flip();
    RemoteAnalyticsManager::Instance().ZmenaNotifikacii();
}

void InvertovanieGO::Click() {
    Sounds().DefaultUISound();
    Flip();
}

void UserConsentGO::Click() {
    if (!IsOn()) {
        Sounds().DefaultUISound();
        Flip();
        RemoteAnalyticsManager::Instance().ZmenaPersonalizacie();
        return;
    }
    NotificationManager::Instance().ShowYesNoMessageToUser(Texts().personalizovaneReklamyHlaska, [this] {
        // No callback is given for a no, so that answer leaves the setting alone. The privacy
        // options come last, inside Attempt, so the change is already stored and reported if they
        // fail to open.
        Flip();
        RemoteAnalyticsManager::Instance().ZmenaPersonalizacie();
        Attempt([] { AnalyticsDataPrivacyManager::Instance().ShowDataPrivacyOptions(); });
    });
}

void LanguagesGO::Click() {
    Sounds().DefaultUISound();
    ZmenJazykNaDalsiVPoradi();
    NastavVlajkuJazyka();
    RemoteAnalyticsManager::Instance().ZmenaJazyka();
}

void LanguagesGO::NastavVlajkuJazyka() {
    if (const UILanguageSO* language = UITextManagerGO::Instance().Find(SettingsManager::Instance().DisplayLanguage()))
        vlajka.picture = language->vlajka;
}

// With three languages the second leads to the third, and the third wraps to the first. A current
// language missing from the list, or an empty list, gives English, so front() is read only when
// there is an entry.
void LanguagesGO::ZmenJazykNaDalsiVPoradi() {
    SettingsManager& settings = SettingsManager::Instance();
    const std::vector<UILanguageSO>& languages = UITextManagerGO::Instance().languages;
    const auto current = std::ranges::find(languages, settings.DisplayLanguage(), &UILanguageSO::jazyk);
    if (current == languages.end())
        settings.SetDisplayLanguage(SystemLanguage::English);
    else
        settings.SetDisplayLanguage(current + 1 == languages.end() ? languages.front().jazyk : (current + 1)->jazyk);
}

void DeleteProgressGO::Click() {
    NotificationManager::Instance().ShowYesNoMessageToUser(Texts().zmazatUdajeHlaska, [] {
        DatabaseManager::Instance().ResetProgress();
        RemoteAnalyticsManager::Instance().ResetProgresu();
        Engine::Current().Quit();
    });
}

void ResetTutorialsGO::Click() {
    // Runs after the flags are set again, so the settings tutorial is due and appears straight
    // away.
    TutorialsManager::Instance().ResetniStavVsetkychTutorialov([] {
        RemoteAnalyticsManager::Instance().ResetTutorialov();
        TutorialsManager::Instance().ZobrazTutorialNastavenia();
    });
}

} // namespace quorvex
