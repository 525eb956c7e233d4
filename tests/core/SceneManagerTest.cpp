/*
 * Exercises the lists SceneManager keeps of open windows, loaded fields and loaded blocks, on a
 * bare engine without the game's own scenes. The tests add and remove entries by hand and use the
 * fixture's diary to count the callbacks that arrive.
 */
#include "core/SceneManager.h"

#include "core/EventManager.h"
#include "platform/engine/EngineFixture.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace quorvex {
namespace {

using SceneRegistry = EngineFixture;

TEST_F(SceneRegistry, AWindowIsOpenOnceAndEachDialogIsToldByItsName) {
    SceneManager& scenes = SceneManager::Instance();
    const auto with = [&scenes](std::string_view window) {
        scenes.AddActiveWindow(window);
        // Opening a window twice lists it once, so the single removal below is enough to close it.
        scenes.AddActiveWindow(window);
        EXPECT_EQ(scenes.ActiveWindows().size(), 1U);
        // The digits stand in this order: any dialog, generic, yes or no, user payment. A dialog
        // thus always sets the first digit and its own, and the extended payment window answers
        // like the plain one.
        const std::vector answers{scenes.IsModalWindowShowing(), scenes.IsGenericModalWindowShowing(),
                                  scenes.IsYesNoModalWindowShowing(), scenes.IsUserPlatbaModalWindowShowing()};
        scenes.RemoveActiveWindow(window);
        return fmt::format("{:d}", fmt::join(std::vector<int>(answers.begin(), answers.end()), ""));
    };

    EXPECT_EQ(with(SceneData::MenuString), "0000");
    EXPECT_EQ(with(SceneData::ModalGenericOznamString), "1100");
    EXPECT_EQ(with(SceneData::ModalYesNoOznamString), "1010");
    EXPECT_EQ(with(SceneData::ModalUserPlatbaOznamString), "1001");
    EXPECT_EQ(with(SceneData::ModalUserPlatbaExtendedOznamString), "1001");
    EXPECT_FALSE(scenes.AreAnyWindowsActive());
}

TEST_F(SceneRegistry, FieldsAreOrderedByNumberAndOnlyARealChangeIsAnnounced) {
    SceneManager& scenes = SceneManager::Instance();
    const Subscription changes = Hub().OnPocetNacitanychPolicokChange.Add(Note("changed"));
    // As text "100" would come before "81", so this pair shows that the names are compared as
    // numbers.
    SceneObject low("81", {});
    SceneObject high("100", {});
    for (SceneObject* field : {&high, &low, &high})
        scenes.PripojSaDoZoznamuBasicPoli(*field);
    EXPECT_EQ(scenes.NajnizsieNacitaneBasicPole(), 81);
    EXPECT_EQ(scenes.NajvyssieNacitaneBasicPole(), 100);

    for (const SceneObject* field : {&high, &low, &high})
        scenes.OdpojSaZoZoznamuBasicPoli(*field);
    // With no field left the answer is 0. Of three additions and three removals one each was a
    // repeat, which leaves 2 + 2 = 4 notes.
    EXPECT_EQ(scenes.NajvyssieNacitaneBasicPole(), 0);
    EXPECT_EQ(diary.size(), 4U);
}

TEST_F(SceneRegistry, TheLoadedBlockIsTheLastOneAndAMissingNeighbourIsNotLoaded) {
    // An empty scene will do, since the block's number is taken from its name.
    TheEngine().scenes.Register("12_trojlevel", Space::World, [](SceneObject&) {});
    SceneManager& scenes = SceneManager::Instance();
    Spawn<SceneManagerGO>("main").StartRoutine(SceneManager::LoadSceneAsyncC("12_trojlevel", Note("loaded")));
    Wait(1s);
    // Something else spawned after the block must not change which block counts as loaded.
    Spawn("other");

    // Blocks 13 and 11 are not registered. Both requests end without a note in the diary or a line
    // on the console.
    scenes.NacitajVyssiTrojlevel();
    scenes.NacitajNizsiTrojlevel();
    Wait(1s);

    EXPECT_THAT(diary, testing::ElementsAre("loaded"));
    EXPECT_EQ(scenes.AktualnyTrojlevel(), 12);
    EXPECT_THAT(device.console.lines, testing::IsEmpty());
}

} // namespace
} // namespace quorvex
