/*
 * Tracks which block is loaded, its fields and the open windows, and swaps one block for a
 * neighbour. A swap runs as a chain behind the loading overlay: the old scene unloads, the new one
 * loads, the camera is placed, and the overlay leaves once the pictures are prepared or a time
 * limit passes. The current block's number changes only when a block's scene has loaded, and the
 * steps before that depend on it.
 */
#include "core/SceneManager.h"

#include "core/EventManager.h"
#include "gameplay/board/CameraManagerGO.h"
#include "platform/Unicode.h"
#include "platform/engine/Engine.h"
#include "ui/dialogs/NotificationManager.h"

#include <algorithm>

namespace quorvex {

namespace {

constexpr std::string_view blockSuffix = "_trojlevel";

// The conversion stops at the first character that is no digit, so "12_trojlevel" gives 12, while
// "main" gives nothing. A name with the suffix must start with a number, or std::stoi throws.
std::optional<int> BlockOfScene(const std::string& sceneName) {
    return sceneName.ends_with(blockSuffix) ? std::optional(std::stoi(sceneName)) : std::nullopt;
}

} // namespace

SceneManager::SceneManager() {
    Scenes& scenes = Engine::Current().scenes;
    for (std::string& name : scenes.Names())
        allSceneNames.insert(std::move(name));
    // A scene that is no block, such as "main", leaves the current number as it is.
    sceneLoads = scenes.sceneLoaded.Add(
        [this](const std::string& name) { aktualnyTrojlevel = BlockOfScene(name).value_or(aktualnyTrojlevel); });
}

std::string SceneManager::BlockSceneName(int block) {
    return std::to_string(block).append(blockSuffix);
}

std::optional<int> SceneManager::HighestBlockUpTo(int block) const {
    std::optional<int> highest;
    // An empty optional compares as less than any number, so other scenes pass the test too, but
    // std::max never prefers them. With blocks 1 and 4, asking for 3 gives 1, and asking for 0
    // gives nothing.
    for (const std::string& name : allSceneNames)
        if (const std::optional<int> each = BlockOfScene(name); each <= block)
            highest = std::max(highest, each);
    return highest;
}

// The parameters are taken by value because the routine goes on after the caller's own strings and
// callbacks may be gone.
Routine SceneManager::LoadSceneAsyncC(std::string sceneName, Action func) {
    const Scenes::Operation load = Engine::Current().scenes.Load(sceneName);
    while (!load->isDone)
        co_await nextFrame;
    RunIfSet(func);
}

Routine SceneManager::UnloadSceneAsyncC(std::string sceneName, Action func) {
    const Scenes::Operation unload = Engine::Current().scenes.Unload(sceneName);
    while (!unload->isDone)
        co_await nextFrame;
    RunIfSet(func);
}

Routine SceneManager::UnloadUnusedAssets() {
    Device().graphics.ReleaseUnused();
    co_return;
}

// With limits 2 and 10, an x of 1 gives 2, 12 gives 10, and 5 stays.
float SceneManager::ClampToLimits(float x) const {
    return x < lavyLimitTrojlevelu ? lavyLimitTrojlevelu : std::min(x, pravyLimitTrojlevelu);
}

// Looks exactly one number away, so a gap in the blocks' numbers counts as an end of the road.
std::optional<int> SceneManager::Neighbour(bool higher) const {
    const int block = aktualnyTrojlevel + (higher ? 1 : -1);
    return SceneExists(BlockSceneName(block)) ? std::optional(block) : std::nullopt;
}

void SceneManager::SwitchToNeighbour(bool higher) {
    // Nothing is unloaded before the block to come is known to be there, or the board would be left empty.
    if (!Neighbour(higher))
        return;
    const auto swapBlocks = [this, higher] {
        const auto loadNeighbour = [this, higher] {
            // The old block's pictures go first, so that none of them keeps the new ones waiting to be made.
            Device().graphics.ReleaseUnused();
            higher ? NacitajVyssiTrojlevel() : NacitajNizsiTrojlevel();
        };
        // Unloading does not touch the current number, so loadNeighbour still counts from the old
        // block. SceneManagerGO runs the routine because the old block's objects are going away.
        SceneManagerGO::Instance().StartRoutine(UnloadSceneAsyncC(BlockSceneName(aktualnyTrojlevel), loadNeighbour));
    };
    NotificationManager::Instance().StartLoading({}, swapBlocks, {});
}

void SceneManager::NacitajVyssiTrojlevel() {
    // Going up, the player enters at the left limit; going down, at the right one.
    LoadBlock(Neighbour(true), lavyLimitTrojlevelu);
}

void SceneManager::NacitajNizsiTrojlevel() {
    LoadBlock(Neighbour(false), pravyLimitTrojlevelu);
}

// The camera position is a reference to one of this object's limits, and the callback reads it
// after this method has returned. A temporary passed here would be gone by then.
void SceneManager::LoadBlock(std::optional<int> block, const float& cameraX) {
    if (!block)
        return;

    // The limit is read only once the new block's markers have set it.
    SceneManagerGO::Instance().StartRoutine(LoadSceneAsyncC(BlockSceneName(*block), [&cameraX] {
        CameraManagerGO::Instance().ZamierKameruNaBasicPole(cameraX);
        SceneManagerGO::Instance().StartRoutine(StopLoadingOncePrepared());
    }));
}

Routine SceneManager::StopLoadingOncePrepared() {
    // Made while the overlay leaves, a picture would stop the frame, and the overlay's logo with it. A machine too slow
    // for the limit stutters rather than keeps the player waiting.
    constexpr Seconds step = 50ms;
    constexpr Seconds limit = 3s;
    // The wait adds up the steps, not the real time, so it is at most 60 steps of 50 ms.
    for (Seconds waited{}; waited < limit && !Device().graphics.IsPrepared(); waited += step)
        co_await step;
    NotificationManager::Instance().StopLoading();
    SceneManagerGO::Instance().StartRoutine(UnloadUnusedAssets());
}

// The first field under a number stays; a second one with that number is ignored and not
// announced. The field's name must start with its number.
void SceneManager::PripojSaDoZoznamuBasicPoli(SceneObject& field) {
    if (nacitaneBasicPolia.try_emplace(std::stoi(field.name), &field).second)
        Hub().PocetNacitanychPolicokChanged();
}

void SceneManager::OdpojSaZoZoznamuBasicPoli(const SceneObject& field) {
    if (nacitaneBasicPolia.erase(std::stoi(field.name)) > 0)
        Hub().PocetNacitanychPolicokChanged();
}

SceneObject* SceneManager::ZiskajTransformBasicPola(int number) const {
    return JeBasicPoleNacitane(number) ? nacitaneBasicPolia.at(number) : nullptr;
}

int SceneManager::NajvyssieNacitaneBasicPole() const {
    // The map is sorted by number, so its last key is the highest: fields 12, 13 and 15 give 15.
    return nacitaneBasicPolia.empty() ? 0 : nacitaneBasicPolia.rbegin()->first;
}

int SceneManager::NajnizsieNacitaneBasicPole() const {
    return nacitaneBasicPolia.empty() ? 0 : nacitaneBasicPolia.begin()->first;
}

// Clears the pointer only for the object that is registered, so a pulley that leaves late cannot
// remove its successor's entry.
void SceneManager::OdpojKladku(const SceneObject& object) {
    if (aktualnaKladka == &object)
        aktualnaKladka = nullptr;
}

// Keeps a newer arrow registered in the same way.
void SceneManager::OdpojPrechodDoDalsiehoLevelu(const SceneObject& object) {
    if (aktualnyPrechodDoDalsiehoLevelu == &object)
        aktualnyPrechodDoDalsiehoLevelu = nullptr;
}

// Names are not counted: a window added twice is listed once, and a single removal closes it.
void SceneManager::AddActiveWindow(std::string_view name) {
    if (std::ranges::find(activeWindows, name) == activeWindows.end())
        activeWindows.emplace_back(name);
}

// Only the window's name is upper-cased, so the kind must arrive in capitals. "modalYesNoOznam"
// matches "YESNO", and "USERPLATBA" matches both the plain and the extended payment dialog.
bool SceneManager::IsModalShowing(std::string_view upperCaseKind) const {
    return std::ranges::any_of(activeWindows, [upperCaseKind](const std::string& window) {
        const std::string name = unicode::ToUpper(window);
        return name.find("MODAL") != std::string::npos && name.find(upperCaseKind) != std::string::npos;
    });
}

} // namespace quorvex
