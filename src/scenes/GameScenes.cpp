/*
 * Names the scenes to the engine, each with the code that fills its root, and loads "initial" only
 * after that, so the names are known when the first scene starts.
 */
#include "scenes/GameScenes.h"

#include "core/InitialGameLoader.h"
#include "core/Paths.h"
#include "platform/engine/Engine.h"
#include "scenes/BlockScenes.h"
#include "scenes/MainScene.h"

namespace quorvex {

void InstallGame(Engine& engine) {
    engine.scenes.Register("initial", Space::Interface, [](SceneObject& root) { root.Add<InitialGameLoader>(); });
    engine.scenes.Register("main", Space::Interface, BuildMainScene);
    RegisterBlockScenes(engine.scenes, Paths::StreamingAssetsPath() / "levels/board.json");
    engine.scenes.Load("initial");
}

} // namespace quorvex
