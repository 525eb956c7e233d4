/*
 * Runs the gate at the end of a block: its open or closed picture, the tap that leads to the
 * summary, and the passing of the marker to the next block's arrow. OnTravelQuestionAnswer
 * refreshes the picture and sets a flag, but the marker moves only when
 * ZistiCiTrebaOdanimovatZobacik is called later. The pulley registers with SceneManager while
 * enabled, which is how the camera finds it.
 */
#include "gameplay/board/KladkaPoleGO.h"

#include "core/EventManager.h"
#include "core/EventManagerGO.h"
#include "core/GameManagerGO.h"
#include "core/SceneManager.h"
#include "core/SoundManager.h"
#include "gameplay/board/AnotherLevelGO.h"
#include "gameplay/minigames/TravelQuestions.h"
#include "gameplay/screens/SumarGO.h"
#include "persistence/SessionManager.h"
#include "platform/engine/Engine.h"
#include "ui/animation/AnimationManager.h"
#include "ui/tutorials/TutorialsManager.h"

namespace quorvex {

void KladkaPoleGO::ZistiCiTrebaOdanimovatZobacik() {
    // Reading the flag also clears it, so one answer leads to at most one hand-over.
    if (!std::exchange(trebaAnimovatZobacik, false))
        return;

    // The hold is captured here and again by the arrow's callback, so input stays held across both
    // animations, from the pulley's fade to the end of the arrow's pop.
    const auto handOver = [hold = Engine::Current().HoldInput()] {
        // Needs the higher arrow to be enabled, as it registers itself then, and to have been
        // built with a marker.
        auto* arrow = SceneManager::Instance().AktualnyPrechodDoDalsiehoLevelu()->Get<AnotherLevelGO>();
        arrow->NaanimujZobacik({.onEnd = [hold] { SwitchInputOn(); }});
    };
    zobacik.PopOut({SwitchInputOff, handOver});
}

void KladkaPoleGO::Awake() {
    // Later refreshes leave the marker alone; after this it changes only through the animations.
    zobacik.SetShown(GV::IsPulleyNext() && ParseName().levelId == GV::LevelToLoad());
}

void KladkaPoleGO::OnEnable() {
    Listen(Hub().OnPocetBasicOtazokChange, [this] { ZmenaPoctuSpravnychOtazok(); });
    Listen(Hub().OnTravelQuestionAnswer, [this] {
        trebaAnimovatZobacik = true;
        ZmenaPoctuSpravnychOtazok();
    });
    SceneManager::Instance().PripojKladku(Object());
    ZmenaPoctuSpravnychOtazok();
}

void KladkaPoleGO::OnDisable() {
    SceneManager::Instance().OdpojKladku(Object());
}

void KladkaPoleGO::Open() {
    Sounds().DefaultUISound();
    SumarGO::Instance().LevelInit(ParseName().levelId);
    Show(GameManagerGO::UIBGGObj(), GameManagerGO::SumarObrazovkaGO(), GameManagerGO::BackButtonGO());
    Transitions().PlayShowSumarClick(true, {.onEnd = [] {
                                         Hide(GameManagerGO::PenezeStatsGObj());
                                         TutorialsManager::Instance().ZobrazTutorialTrojlevelSumar();
                                     }});
}

void KladkaPoleGO::ZmenaPoctuSpravnychOtazok() {
    kladkaOtvorena.Object().SetActive(IsSolved());
    kladkaZatvorena.Object().SetActive(!IsSolved());
    // Solving the puzzle plays no part here, so a solved pulley still opens its summary. One named
    // "2_16" opens at 16 won fields.
    isEnabled = Session().PocetZodpovedanychBasicPolicok() >= ParseName().limitOtazok;
    Paint({&kladkaOtvorena, &kladkaZatvorena}, isEnabled);
}

bool KladkaPoleGO::IsSolved() const {
    return TravelQuestions::Instance().IsTravelQuestionCompleted(ParseName().levelId);
}

} // namespace quorvex
