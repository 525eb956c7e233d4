/*
 * Runs the notice, the yes/no question and their back key handlers. Showing a request opens the
 * view with it and fills in the texts. Button, countdown and back key all end in CloseWithClick,
 * and only if that succeeds is the request's id reported to the event hub.
 */
#include "ui/dialogs/OznamDialogs.h"

#include "core/EventManager.h"
#include "core/UITextManager.h"
#include "platform/Unicode.h"

#include <fmt/format.h>

namespace quorvex {

void GenericOznamGO::UkazGenericOznam(const NotificationManager::GenericMessageContainer& request) {
    Open(request);
    widgets.textOznamu.text = request.text;
    widgets.textPopisCountera.text = unicode::ToUpper(Texts().oznamPokracovat);
    rutiny.Add(StartRoutine(Odpocitavaj(static_cast<int>(request.time.count()))));
}

void GenericOznamGO::Click() {
    if (!CloseWithClick())
        return;
    // A countdown left running would later press the button of the next notice.
    rutiny.StopAll();
    Hub().GenericMessageFinished(message.id);
}

Routine GenericOznamGO::Odpocitavaj(int seconds) {
    // Zero is shown too: a time of 3 gives (3), (2), (1), (0), so the click comes after four
    // waits.
    for (int timer = seconds; timer >= 0; --timer) {
        widgets.textCountera.text = fmt::format("({})", timer);
        co_await GV::Wait1S;
    }
    Click();
}

void YesNoOznamGO::UkazYesNoOznam(const NotificationManager::YesNoMessageContainer& request) {
    Open(request);
    textOznamu.text = request.text;
}

void YesNoOznamGO::Answer(bool yes) {
    if (CloseWithClick())
        Hub().YesNoMessageFinished(message.id, yes);
}

void GenericOznamBack::OnEnable() {
    Listen(Hub().OnBackButtonPress, ZrusitGenericOznam);
}

void GenericOznamBack::ZrusitGenericOznam() {
    if (SceneManager::Instance().IsGenericModalWindowShowing())
        GenericOznamGO::Instance().Click();
}

void YesNoOznamBack::OnEnable() {
    Listen(Hub().OnBackButtonPress, ZrusitGenericOznam);
}

void YesNoOznamBack::ZrusitGenericOznam() {
    if (SceneManager::Instance().IsYesNoModalWindowShowing())
        YesNoOznamGO::Instance().ClickNo();
}

} // namespace quorvex
