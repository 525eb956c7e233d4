/*
 * Checks when routines take their steps and what ends them. A routine is started on a component,
 * runs inside that call up to its first wait, and is then taken further by the engine's frames.
 * Most tests use Repeat, which never finishes, so its silence shows that something else ended it.
 */
#include "platform/engine/Routine.h"

#include "platform/engine/EngineFixture.h"

#include <gmock/gmock.h>

namespace quorvex {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Takes a step at once and another after each wait, for ever.
Routine Repeat(Seconds wait, Action step) {
    while (true) {
        step();
        co_await wait;
    }
}

using Routines = EngineFixture;

TEST_F(Routines, RunAtOnceUpToTheirFirstWaitAndNeverTwiceInAFrame) {
    Puppet& puppet = Spawn("puppet");
    const RoutineHandle slow = puppet.StartRoutine(Repeat(1s, Note("slow")));
    EXPECT_THAT(ReadDiary(), ElementsAre("slow"));
    Wait(980ms);
    EXPECT_THAT(diary, IsEmpty());
    // 980 ms and 2020 ms make three seconds, so the steps at 1, 2 and 3 s are due.
    Wait(2020ms);
    EXPECT_EQ(ReadDiary().size(), 3U);
    RoutineScheduler::Stop(slow);

    // The notice starts the routine in the middle of a frame. Its next step must wait for the
    // following frame, though the routines' turn in this one may still come.
    device.window.notices.emplace_back([&] { puppet.StartRoutine(Repeat(nextFrame, Note("quick"))); });
    Frame();
    EXPECT_THAT(ReadDiary(), ElementsAre("quick"));
    Frame();
    EXPECT_THAT(diary, ElementsAre("quick"));
}

TEST_F(Routines, EndForGoodWhenTheirObjectIsHiddenOrDestroyed) {
    Puppet& hidden = Spawn("hidden");
    Puppet& destroyed = Spawn("destroyed");
    const auto possession = std::make_shared<int>();
    hidden.StartRoutine(Repeat(1s, [possession] {}));
    destroyed.StartRoutine(Repeat(1s, [possession] {}));

    hidden.Object().Parent()->SetActive(false);
    hidden.StartRoutine(Repeat(1s, Note("started while hidden")));
    hidden.Object().Parent()->SetActive(true);
    destroyed.Object().Destroy();
    Frame();

    // Both routines held a copy of the pointer. A count of 1 shows that they were freed and not
    // just halted.
    EXPECT_EQ(possession.use_count(), 1);
    Wait(5s);
    EXPECT_THAT(diary, IsEmpty());
}

TEST_F(Routines, OneMayStopItselfAndItsSiblingsAndStartAnother) {
    Puppet& puppet = Spawn("puppet");
    RoutineList list;
    list.Add(puppet.StartRoutine(Repeat(1s, [&, steps = 0]() mutable {
        if (++steps < 2)
            return;
        // Stops the routine that is running this very step, whose captures are still used below.
        // The sibling, due in the same frame, loses its turn, and "heir" is written inside
        // StartRoutine, before the last line.
        list.StopAll();
        list.Add(puppet.StartRoutine(Repeat(1min, Note("heir"))));
        diary.push_back("stopped at step " + std::to_string(steps));
    })));
    list.Add(puppet.StartRoutine(Repeat(1s, Note("sibling"))));

    Wait(5s);

    EXPECT_THAT(diary, ElementsAre("sibling", "heir", "stopped at step 2"));
}

} // namespace
} // namespace quorvex
