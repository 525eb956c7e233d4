/*
 * Brings the game up as a chain of callbacks: "main" loads, then a block, then the camera is
 * placed, the intro plays, and its end unloads the scene this started from. Each step starts the
 * next, so a step that throws ends the chain there.
 */
#include "core/InitialGameLoader.h"

#include "core/GV.h"
#include "core/Paths.h"
#include "core/SceneManager.h"
#include "gameplay/board/CameraManagerGO.h"
#include "persistence/SessionManager.h"
#include "platform/Errors.h"
#include "services/achievements/AchievementsValidator.h"
#include "ui/animation/AnimationManager.h"
#include "ui/tutorials/TutorialsManager.h"

namespace quorvex {

void InitialGameLoader::Start() {
    StartRoutine(SceneManager::LoadSceneAsyncC("main", [this] { NacitajTrojlevelie(); }));
}

void InitialGameLoader::NacitajTrojlevelie() {
    // A level with no block of its own falls back to the nearest one below: with blocks 1 and 4,
    // level 3 starts block 1.
    const std::optional<int> level = SceneManager::Instance().HighestBlockUpTo(GV::LevelToLoad());
    if (!level)
        throw AssetError(Paths::StreamingAssetsPath() / "levels/board.json", "has no block to start on");
    StartRoutine(SceneManager::LoadSceneAsyncC(SceneManager::BlockSceneName(*level), [this] { NastavKameru(); }));
}

void InitialGameLoader::NastavKameru() {
    CameraManagerGO& camera = CameraManagerGO::Instance();
    // With no basic field answered yet, the camera goes to the block's left limit instead.
    if (Session().PocetZodpovedanychBasicPolicok() > 0)
        camera.ZamierKameruNaBasicPole(false, {});
    else
        camera.ZamierKameruNaBasicPole(SceneManager::Instance().LavyLimitTrojlevelu());
    ZobrazBudNastaveniaAleboMenu();
}

void InitialGameLoader::ZobrazBudNastaveniaAleboMenu() {
    Transitions().PlayInitialLoad({.onEnd = [this] {
        AchievementsValidator::Instance().VyhodnotAchPreDatumy([] { Session().AddDollars(1); });
        TutorialsManager::Instance().ZobrazPrvotneTutorialUvitanie();
        SelfDelete();
    }});
}

// The root object's name doubles as the scene's name, so the two must stay the same.
void InitialGameLoader::SelfDelete() {
    StartRoutine(SceneManager::UnloadSceneAsyncC(Object().Root().name, {}));
}

} // namespace quorvex
