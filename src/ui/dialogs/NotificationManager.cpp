/*
 * Keeps a separate queue for each of four kinds of dialog and starts and stops the loading screen.
 * A show method packs its arguments into a message and requests it, and the queue displays it
 * through the functions of its kind. The answer comes back as a hub event with the message's id,
 * on which Finish plays the dialog out, runs the chosen callback and moves on. The queues don't
 * know of each other, so dialogs of different kinds can be open together.
 */
#include "ui/dialogs/NotificationManager.h"

#include "core/EventManager.h"
#include "core/GameManagerGO.h"
#include "ui/dialogs/OznamDialogs.h"
#include "ui/dialogs/PaymentDialogs.h"
#include "ui/screens/LoadingGO.h"

namespace quorvex {

// The lambdas capture nothing, because Kind holds plain function pointers. They and the root
// functions are called only when a dialog is displayed or put away, so building the queues touches
// no dialog.
NotificationManager::NotificationManager()
    : genericMessageList({
          .root = GameManagerGO::GenericOznamObrazovkaGO,
          .show = [](const auto& message) { GenericOznamGO::Instance().UkazGenericOznam(message); },
          .window = SceneData::ModalGenericOznamString,
          .playIn = &AnimationManager::PlayGenericOznamIn,
          .playOut = &AnimationManager::PlayGenericOznamOut,
      }),
      yesNoMessageList({
          .root = GameManagerGO::YesNoOznamObrazovkaGO,
          .show = [](const auto& message) { YesNoOznamGO::Instance().UkazYesNoOznam(message); },
          .window = SceneData::ModalYesNoOznamString,
          .playIn = &AnimationManager::PlayYesNoOznamIn,
          .playOut = &AnimationManager::PlayYesNoOznamOut,
      }),
      platbaMessageList({
          .root = GameManagerGO::UserPlatbaOznamObrazovkaGO,
          .show = [](const auto& message) { UserPlatbaOznamGO::Instance().UkazPlatbaOznam(message); },
          .window = SceneData::ModalUserPlatbaOznamString,
          .playIn = &AnimationManager::PlayUserPlatbaOznamIn,
          .playOut = &AnimationManager::PlayUserPlatbaOznamOut,
      }),
      extendedPlatbaMessageList({
          .root = GameManagerGO::UserPlatbaExtendedOznamObrazovkaGO,
          .show = [](const auto& message) { UserPlatbaExtendedOznamGO::Instance().UkazPlatbaOznam(message); },
          .window = SceneData::ModalUserPlatbaExtendedOznamString,
          .playIn = &AnimationManager::PlayExtendedUserPlatbaOznamIn,
          .playOut = &AnimationManager::PlayExtendedUserPlatbaOznamOut,
      }) {
    // The id is looked up after the dialog has played out. If no slot holds it, no callback runs,
    // but the queue still moves on.
    answers.Add(Hub().OnGenericMessageFinish,
                [this](Guid id) { genericMessageList.Finish(id, &GenericMessageContainer::onFinished); });
    // Only a pointer to the member is passed, as the message itself stays in its slot until its
    // callback has run.
    answers.Add(Hub().OnYesNoMessageFinish, [this](Guid id, bool yes) {
        yesNoMessageList.Finish(id, yes ? &YesNoMessageContainer::onYes : &YesNoMessageContainer::onNo);
    });
    answers.Add(Hub().OnUserPlatbaMessageFinish, [this](Guid id, bool paid) {
        platbaMessageList.Finish(id, paid ? &PlatbaMessageContainer::onSuccess : &PlatbaMessageContainer::onFailure);
    });
    // This kind has a single callback, so the event carries no outcome.
    answers.Add(Hub().OnUserPlatbaExtendedMessageFinish,
                [this](Guid id) { extendedPlatbaMessageList.Finish(id, &ExtendedPlatbaMessageContainer::onFinished); });
}

void NotificationManager::ShowGenericMessageToUser(std::string text, Seconds time, Action onFinished) {
    // A time of zero selects the default length, and other values pass unchanged. The empty id is
    // a placeholder that Request replaces with a fresh one.
    genericMessageList.Request(
        {{}, std::move(text), time == 0s ? GV::OznamTimeDownCounter : time, std::move(onFinished)});
}

void NotificationManager::ShowYesNoMessageToUser(std::string text, Action onYes, Action onNo) {
    // The fields are filled by position. Both actions have the same type, so swapping them would
    // still compile and turn the answers round.
    yesNoMessageList.Request({{}, std::move(text), std::move(onYes), std::move(onNo)});
}

void NotificationManager::ShowPlatbaMessageToUser(std::string text, TypMeny mena, int cenaMena, bool displayAdPayment,
                                                  Action onSuccess, Action onFailure) {
    // The message takes cenaMena before mena, the other way round from the parameters.
    platbaMessageList.Request(
        {{}, std::move(text), cenaMena, mena, displayAdPayment, std::move(onSuccess), std::move(onFailure)});
}

void NotificationManager::ShowExtendedPlatbaMessageToUser(std::string nadpis, int odmenaSrdceReklama,
                                                          int odmenaMinceReklama, Action onFinished) {
    // The two rewards are both int, so only their order tells them apart.
    extendedPlatbaMessageList.Request(
        {{}, std::move(nadpis), odmenaSrdceReklama, odmenaMinceReklama, std::move(onFinished)});
}

void NotificationManager::StartLoading(Action onStart, Action onMiddle, Action onEnd) {
    Show(GameManagerGO::LoadingScreen());
    // onEnd runs before the screen is hidden, so what it changes at once is done behind the
    // loading screen. It is moved into the lambda because the parameter is gone by the time
    // loading ends.
    LoadingGO::Instance().Loading(std::move(onStart), std::move(onMiddle), [onEnd = std::move(onEnd)] {
        RunIfSet(onEnd);
        Hide(GameManagerGO::UIBGGObj(), GameManagerGO::LoadingScreen());
    });
}

// Nothing is hidden here, as that is left to the end callback given to Loading.
void NotificationManager::StopLoading() {
    LoadingGO::Instance().SetMaLoadingBezat(false);
}

} // namespace quorvex
