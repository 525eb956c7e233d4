/*
 * Connects the main menu's four buttons to the screens they open, and gives other code one place
 * to reach the screens' scene objects. OnEnable subscribes the handlers to the hub's menu events.
 * A click goes through LeaveMenu, which shows the new screen and the back button, plays the chosen
 * transition and hides the menu at its end. Only then does the handler's own continuation run,
 * with its analytics and tutorial. The handlers keep no state here and find the objects through
 * the singletons.
 */
#include "core/GameManagerGO.h"

#include "core/EventManager.h"
#include "core/EventManagerGO.h"
#include "core/SoundManager.h"
#include "gameplay/board/CameraManagerGO.h"
#include "gameplay/minigames/BasicQuestions.h"
#include "gameplay/minigames/MiniGamesManager.h"
#include "gameplay/screens/BonusGO.h"
#include "gameplay/screens/PexesoGO.h"
#include "gameplay/screens/QuestionScreen.h"
#include "gameplay/screens/RoundSummaries.h"
#include "gameplay/screens/SumarGO.h"
#include "gameplay/screens/TravelGO.h"
#include "gameplay/screens/UniverzitaGO.h"
#include "platform/Errors.h"
#include "services/analytics/RemoteAnalyticsManager.h"
#include "ui/animation/AnimationManager.h"
#include "ui/dialogs/OznamDialogs.h"
#include "ui/dialogs/PaymentDialogs.h"
#include "ui/screens/AchievementyGO.h"
#include "ui/screens/BackHandlers.h"
#include "ui/screens/LoadingGO.h"
#include "ui/screens/NastaveniaGO.h"
#include "ui/screens/ObchodGO.h"
#include "ui/screens/Shells.h"
#include "ui/tutorials/TutorialsManager.h"

namespace quorvex {

namespace {

/// Takes the menu away with a transition, brings the back button in, and goes on with `arrived`.
void LeaveMenu(SceneObject* screen, AnimationManager::Operation play, Action arrived) {
    Sounds().DefaultUISound();
    // The play button passes null, because its target is the board's background, which its
    // continuation shows after the transition.
    if (screen)
        Show(*screen);
    // Shown before the transition starts, as is the new screen, so both are already active while
    // it plays. The menu stays until the end, since hiding it now would take it away in
    // mid-motion.
    Show(GameManagerGO::BackButtonGO());
    (Transitions().*play)({.onEnd = [arrived = std::move(arrived)] {
        // Hiding comes before `arrived`, so a tutorial started there does not open with the menu
        // still shown. The callback owns `arrived` by move, because LeaveMenu may have returned by
        // the time the transition ends.
        Hide(GameManagerGO::UvodnaObrazovkaGO(), GameManagerGO::AchievementyGombikGObj());
        arrived();
    }});
}

} // namespace

// clang-format off
SceneObject& GameManagerGO::UvodnaObrazovkaGO() { return MenuGO::Instance().Object(); }
// These accessors look up the component's single instance at each call and return the object it
// sits on. They store no reference, so the component has to be reachable through Instance() when
// one is called.
SceneObject& GameManagerGO::NastaveniaObrazovkaGO() { return NastaveniaGO::Instance().Object(); }
SceneObject& GameManagerGO::ObchodObrazovkaGO() { return ObchodGO::Instance().Object(); }
SceneObject& GameManagerGO::UniverzitaObrazovkaGO() { return UniverzitaGO::Instance().Object(); }
SceneObject& GameManagerGO::AchievementyGObj() { return AchievementyGO::Instance().Object(); }
SceneObject& GameManagerGO::MoznostiObrazovkaGO() { return BasicQuestionGO::Instance().Object(); }
SceneObject& GameManagerGO::TFobrazovkaGO() { return TrueFalseGO::Instance().Object(); }
SceneObject& GameManagerGO::PexesoObrazovkaGO() { return PexesoGO::Instance().Object(); }
SceneObject& GameManagerGO::PismenkaObrazovkaGO() { return TravelGO::Instance().Object(); }
SceneObject& GameManagerGO::BonusObrazovkaGO() { return BonusGO::Instance().Object(); }
SceneObject& GameManagerGO::SumarObrazovkaGO() { return SumarGO::Instance().Object(); }
SceneObject& GameManagerGO::BasicMoznostiSumarGObj() { return BasicMoznostiSumarGO::Instance().Object(); }
SceneObject& GameManagerGO::SpecialMinihraSumarGObj() { return SpecialMinihraSumarGO::Instance().Object(); }
SceneObject& GameManagerGO::GenericOznamObrazovkaGO() { return GenericOznamGO::Instance().Object(); }
SceneObject& GameManagerGO::YesNoOznamObrazovkaGO() { return YesNoOznamGO::Instance().Object(); }
SceneObject& GameManagerGO::UserPlatbaOznamObrazovkaGO() { return UserPlatbaOznamGO::Instance().Object(); }
SceneObject& GameManagerGO::UserPlatbaExtendedOznamObrazovkaGO() { return UserPlatbaExtendedOznamGO::Instance().Object(); }
SceneObject& GameManagerGO::LoadingScreen() { return LoadingGO::Instance().Object(); }
SceneObject& GameManagerGO::AchievementShowerGObj() { return AchievementsShowerGO::Instance().Object(); }
SceneObject& GameManagerGO::UIBGGObj() { return UIBGGO::Instance().Object(); }
SceneObject& GameManagerGO::PenezeStatsGObj() { return PenezeStatsGO::Instance().Object(); }
SceneObject& GameManagerGO::BackButtonGO() { return BackGO::Instance().Object(); }
SceneObject& GameManagerGO::AchievementyGombikGObj() { return AchievementyGombikGO::Instance().Object(); }
SceneObject& GameManagerGO::GameplayBackGO() { return GameplayBack::Instance().Object(); }
// clang-format on

void GameManagerGO::OnEnable() {
    // The orchestrator must be listening before the first field is tapped, and that tap should not wait for the pool.
    MiniGamesManager::Instance();
    // The returned reference is dropped; the call is made for its effect of having the instance
    // ready.
    BasicQuestions::Instance();
    // The handlers are static, so they are passed by name and need no captured `this`.
    Listen(Hub().OnMenuPlayClick, MenuPlayClick);
    Listen(Hub().OnMenuStoreClick, MenuStoreClick);
    Listen(Hub().OnMenuSettingsClick, MenuSettingsClick);
    Listen(Hub().OnMenuAchievementyClick, MenuAchievementyClick);
}

void GameManagerGO::MenuPlayClick() {
    LeaveMenu(nullptr, &AnimationManager::PlayMenuClick, [] {
        // The menu's background gives way to the board's only after the transition, and before the
        // first-play tutorial is requested.
        Hide(UIBGGObj());
        Show(GameplayBackGO());
        TutorialsManager::Instance().ZobrazTutorialFirstGamePlay({}, [] {
            // Moves the camera to the first field from the tutorial's callback, not directly. If
            // the attempt fails, input is switched on here, so that a failed move cannot leave the
            // player with input off.
            if (!Attempt([] { CameraManagerGO::Instance().ZamierKameruNaPrvePolicko({}); }))
                SwitchInputOn();
        });
    });
}

void GameManagerGO::MenuStoreClick() {
    // The shop is already visible at this point; the opening is reported and its tutorial
    // requested only once the transition has ended. A click whose transition does not reach its
    // end is therefore not counted.
    LeaveMenu(&ObchodObrazovkaGO(), &AnimationManager::PlayObchodClick, [] {
        RemoteAnalyticsManager::Instance().OtvorenieObchodObrazovky();
        TutorialsManager::Instance().ZobrazTutorialObchod();
    });
}

void GameManagerGO::MenuSettingsClick() {
    // The screen and the transition are passed as a pair, so a change to one usually calls for a
    // look at the other: LeaveMenu does not check that they match.
    LeaveMenu(&NastaveniaObrazovkaGO(), &AnimationManager::PlayNastaveniaClick, [] {
        RemoteAnalyticsManager::Instance().OtvorenieNastaveniaObrazovky();
        TutorialsManager::Instance().ZobrazTutorialNastavenia();
    });
}

void GameManagerGO::MenuAchievementyClick() {
    // The achievements button is hidden by LeaveMenu before this runs, here as for the other three
    // menu choices.
    LeaveMenu(&AchievementyGObj(), &AnimationManager::PlayAchievementyClick, [] {
        RemoteAnalyticsManager::Instance().OtvorenieAchievementObrazovky();
        TutorialsManager::Instance().ZobrazTutorialAchievementy();
    });
}

} // namespace quorvex
