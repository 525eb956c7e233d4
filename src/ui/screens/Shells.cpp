/*
 * Turns clicks on the menu, achievements and back buttons into hub events, leaving the response to
 * listeners; all but the back button then ask for the interface sound.
 */
#include "ui/screens/Shells.h"

#include "core/EventManager.h"
#include "core/SoundManager.h"

namespace quorvex {

void MenuGO::MenuPlayClick() {
    Hub().MenuPlayClicked();
    Sounds().DefaultUISound();
}

void MenuGO::MenuStoreClick() {
    Hub().MenuStoreClicked();
    Sounds().DefaultUISound();
}

void MenuGO::MenuSettingsClick() {
    Hub().MenuSettingsClicked();
    Sounds().DefaultUISound();
}

void AchievementyGombikGO::Click() {
    Hub().MenuAchievementyClicked();
    Sounds().DefaultUISound();
}

void BackGO::Click() {
    Hub().BackButtonPressed();
}

} // namespace quorvex
