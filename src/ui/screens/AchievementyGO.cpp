/*
 * Switches the achievements screen between its login and logout buttons, and fills the rows and
 * the unlock notice with text. Enabling the screen or agreeing to sign in starts a routine that
 * polls the game services and swaps the buttons once they are initialised.
 */
#include "ui/screens/AchievementyGO.h"

#include "core/GV.h"
#include "core/SoundManager.h"
#include "core/UITextManager.h"
#include "services/achievements/AchievementsValidator.h"
#include "services/achievements/GameServicesManager.h"
#include "ui/dialogs/NotificationManager.h"

namespace quorvex {

void AchievementyGO::LoginClick() {
    Sounds().DefaultUISound();
    NotificationManager::Instance().ShowYesNoMessageToUser(Texts().gameServicesLoginOznam, [this] {
        GameServicesManager::Instance().ManagedSignIn();
        WatchSignIn();
    });
}

void AchievementyGO::LogoutClick() {
    Sounds().DefaultUISound();
    GameServicesManager::Instance().SignOut();
    ShowButtons(false);
}

void AchievementyGO::WatchSignIn() {
    ShowButtons(false);
    // Enabling the screen and confirming a login both lead here, so the earlier poll is stopped
    // before another starts.
    crtns.StopAll();
    crtns.Add(StartRoutine(AwaitSignIn()));
}

Routine AchievementyGO::AwaitSignIn() {
    // Checked before the first wait, so a player already signed in gets the logout button without
    // delay.
    while (!GameServicesManager::Instance().IsInitialized())
        co_await GV::Wait2S;
    ShowButtons(true);
}

void AchievementyGO::ShowButtons(bool signedIn) {
    login.SetActive(!signedIn);
    logout.SetActive(signedIn);
}

void AchievementItemGO::OnEnable() {
    // Null when the achievement has no texts; the row then stays blank and shows neither medal.
    const auto* texts = UITextManager::Instance().GetAchievementLanguageData(achievement);
    const std::string title(AchievementsData::GetAchievementConstatFromEnum(achievement));
    widgets.meno.text = texts ? texts->achievementName : "";
    widgets.desc.text = texts ? texts->achievementDescription : "";
    widgets.medajlaZlta.SetActive(texts && AchievementsValidator::Instance().IsAchievementUnlockedAlready(title));
    widgets.medajlaCela.SetActive(texts != nullptr);
}

void AchievementsShowerGO::NastavAchievementsShowerData(const std::string& name, const std::string& popis) {
    nazov.text = name;
    description.text = popis;
}

} // namespace quorvex
