/*
 * Decides what the back key does on each screen. An enabled handler registers its window and
 * listens for the key; Click then runs the return step given at construction, which starts a
 * transition or reports an abandoned game. The board's handler stands apart: it registers no
 * window and acts only while none is active.
 */
#include "ui/screens/BackHandlers.h"

#include "core/EventManager.h"
#include "core/EventManagerGO.h"
#include "core/GameManagerGO.h"
#include "core/SoundManager.h"
#include "gameplay/screens/PexesoGO.h"
#include "gameplay/screens/QuestionScreen.h"
#include "gameplay/screens/SumarGO.h"
#include "gameplay/screens/TravelGO.h"
#include "ui/animation/AnimationManager.h"
#include "ui/screens/ObchodGO.h"

namespace quorvex {

namespace {

using Roots = GameManagerGO;

// The menu is shown before the transition starts, and the old screen is hidden only at its end, so
// both exist while it plays. `screen` is captured by reference and must outlive the animation.
void ReturnToMenu(SceneObject& screen, AnimationManager::Operation play) {
    Show(Roots::UvodnaObrazovkaGO(), Roots::AchievementyGombikGObj());
    (Transitions().*play)({.onEnd = [&screen] { Hide(screen, Roots::BackButtonGO()); }});
}

} // namespace

void BackHandler::Click() {
    // A null return step marks a screen that cannot be left. Under an open dialog the key belongs
    // to that dialog.
    if (!returnStep || SceneManager::Instance().IsModalWindowShowing())
        return;
    Sounds().DefaultUISound();
    returnStep();
}

void BackHandler::OnEnable() {
    SceneManager::Instance().AddActiveWindow(window);
    Listen(Hub().OnBackButtonPress, [this] { Click(); });
}

void BackHandler::OnDisable() {
    SceneManager::Instance().RemoveActiveWindow(window);
}

void GameBackHandler::OnEnable() {
    // Without the base call the window would not be registered and the back key would go unheard.
    BackHandler::OnEnable();
    Listen(Hub().OnAppPause, [this] { AppPause(); });
}

void GameBackHandler::AppPause() {
    // Going through Click keeps its rules, so an open dialog also stops a pause from abandoning
    // the game.
    if (EventManagerGO::Instance().AcceptsInput())
        Click();
}

void GameplayBack::OnEnable() {
    Listen(Hub().OnBackButtonPress, Click);
}

void GameplayBack::Click() {
    if (SceneManager::Instance().AreAnyWindowsActive())
        return;
    Sounds().DefaultUISound();
    Show(Roots::UIBGGObj());
    ReturnToMenu(Roots::GameplayBackGO(), &AnimationManager::PlayGameplayBackClick);
}

void NastaveniaBack::NavratDoMenu() {
    ReturnToMenu(Roots::NastaveniaObrazovkaGO(), &AnimationManager::PlayNastaveniaBackClick);
}

void AchievementyBack::NavratDoMenu() {
    ReturnToMenu(Roots::AchievementyGObj(), &AnimationManager::PlayAchievementyBackClick);
}

void ObchodBack::Navrat() {
    // Read and cleared in one step, so an origin serves a single return and cannot misdirect a
    // later visit.
    const std::string openedFrom = std::exchange(ObchodGO::Instance().predosleOkno, "");
    if (openedFrom == GV::ObchodKodPredoslejObrazovkyGameplayMapaNoLives) {
        Transitions().PlayNoLivesEnterObchodGameplayBackClick(
            {.onEnd = [] { Hide(Roots::UIBGGObj(), Roots::ObchodObrazovkaGO()); }});
    } else if (openedFrom == GV::ObchodKodPredoslejObrazovkySumarNoLives) {
        Show(Roots::SumarObrazovkaGO());
        Transitions().PlayNoLivesEnterObchodSumarBackClick(
            {.onEnd = [] { Hide(Roots::ObchodObrazovkaGO(), Roots::PenezeStatsGObj()); }});
    } else {
        // Any origin but the two no-lives ones leads to the menu.
        ReturnToMenu(Roots::ObchodObrazovkaGO(), &AnimationManager::PlayObchodBackClick);
    }
}

void UniverzitaBack::NavratDoObchodu() {
    Show(Roots::ObchodObrazovkaGO());
    Transitions().PlayUniverzitaBackClick({.onEnd = [] { Hide(Roots::UniverzitaObrazovkaGO()); }});
}

void SumarBack::NavratDoHry() {
    SumarGO::ReturnToBoard();
}

void BonusBack::NavratDoHry() {
    Sounds().StopBonusAmbient();
    Show(Roots::PenezeStatsGObj());
    Transitions().PlayHideBonusClick({.onEnd = [] { Hide(Roots::UIBGGObj(), Roots::BonusObrazovkaGO()); }});
}

void BasicBack::NavratDoBonusu() {
    // The counter stops before the result goes out, so it cannot run down on a game already
    // reported as abandoned.
    BasicQuestionGO::Instance().StopCounter();
    Hub().SpecialBasicQuestionsGameEnded(GameResult::Abandoned());
}

void TfBack::NavratDoBonusu() {
    TrueFalseGO::Instance().StopCounter();
    Hub().SpecialTFQuestionsGameEnded(GameResult::Abandoned());
}

void PexesoBack::NavratDoBonusu() {
    PexesoGO::Instance().StopCounter();
    Hub().SpecialPexesoQuestionsGameEnded(GameResult::Abandoned());
}

void TravelBack::NavratDoSumaru() {
    // The result is sent from the callback given to Leave, not at the moment of the click.
    TravelGO::Instance().Leave([] {
        Hide(Roots::PenezeStatsGObj());
        Hub().TravelQuestionsGameEnded(TravelResult::Abandoned());
    });
}

} // namespace quorvex
