/*
 * Plays the switch from one block of the board to its neighbour: which arrows are offered, where
 * the markers point, and what the loading overlay covers meanwhile. A tap on an arrow starts the
 * overlay, the blocks are swapped behind it, and it leaves once the new pictures are ready or it
 * has waited long enough. Most tests act through the player and read the result from the screen
 * and from SceneManager, while two call the switch or the overlay directly.
 */
#include "gameplay/board/AnotherLevelGO.h"

#include "core/GV.h"
#include "support/PlayingSmallBanks.h"
#include "ui/dialogs/NotificationManager.h"

namespace quorvex {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Gt;
using testing::IsEmpty;
using testing::Le;

struct BlockArrows : PlayingSmallBanks {
    static int Block() { return SceneManager::Instance().AktualnyTrojlevel(); }

    /// The lower arrow and the higher one.
    static std::string Arrows() {
        // An arrow that is absent, one that is there but closed, and one that can be used give
        // three different words, so one text describes both arrows.
        const auto look = [](const char* sign) {
            return !eyes::TryFind(sign) ? "none" : eyes::ImageOf(sign).colour == GV::SivaFarba ? "grey" : "white";
        };
        return fmt::format("{} {}", look("lowerArrow/arrow-lower"), look("higherArrow/arrow-higher"));
    }
    // Both markers at once would read "pulleyarrow", so comparing with a single word also rules
    // out the other.
    static std::string Marked() {
        return std::string(eyes::TryFind(Player::PulleyPath() + "/marker") ? "pulley" : "") +
               (eyes::TryFind("higherArrow/marker") ? "arrow" : "");
    }
};

TEST_F(BlockArrows, ThePlayerMayLookOneBlockAheadAndNoFurther) {
    EXPECT_EQ(Arrows(), "none white");
    // Block 1 has no lower neighbour, so this must have no effect.
    player.SwitchBlock(false);
    EXPECT_EQ(Block(), 1);

    player.SwitchBlock(true);
    EXPECT_EQ(Block(), 2);
    EXPECT_TRUE(eyes::Sees("lowerArrow"));
    EXPECT_EQ(Arrows(), "white grey");
    // The block ahead can be looked at but not played: its first field opens no window, and the
    // grey arrow leads no further.
    player.OpenField(21);
    EXPECT_THAT(Windows(), IsEmpty());
    player.SwitchBlock(true);
    EXPECT_EQ(Block(), 2);

    player.SwitchBlock(false);
    EXPECT_EQ(Block(), 1);
    EXPECT_TRUE(eyes::Sees("higherArrow"));
}

TEST_F(BlockArrows, MarkersLeadOnlyToTheBlockThatProgressPointsTo) {
    // Forty wins are two full blocks, so what comes next is the pulley of block 2. From block 1
    // the way there is the higher arrow. In block 3, beyond the player's progress, nothing is
    // marked.
    player.StartWithFieldsWon(40);
    EXPECT_EQ(Marked(), "pulley");
    player.SwitchBlock(false);
    EXPECT_EQ(Marked(), "arrow");
    player.SwitchBlock(true);
    EXPECT_EQ(Marked(), "pulley");
    player.SwitchBlock(true);
    EXPECT_EQ(Block(), 3);
    EXPECT_EQ(Marked(), "");
}

TEST_F(BlockArrows, ASolvedBlockLeadsToPlayInTheNextAndTheLastOneNowhere) {
    // 30, 20 and 12 pairs are the full marks of a bonus level.
    for (const int level : {1, 26, 27})
        SaveBonusResults(level, 30, 20, 12);
    const auto solve = [&](int block) {
        // Wins all the fields of the block, then works through the pulley's four words, and
        // finally tries to move up.
        player.StartWithFieldsWon(20 * block);
        player.OpenPulley();
        player.Tap("blockSummary/action");
        for (int word = 0; word < 4; ++word)
            player.SpellWord();
        player.Tap("blockSummary/action");
        player.SwitchBlock(true);
    };

    // Solving block 1 makes block 2 playable, which also brings block 3 within the one block the
    // player may look ahead.
    solve(1);
    EXPECT_EQ(Arrows(), "white white");
    player.WinField(21);
    EXPECT_EQ(player.StarOn(21), Star::Gold);

    // Block 9 is the last, so the attempt to move up leaves the player there without a higher
    // arrow, and so does a restart.
    solve(9);
    EXPECT_EQ(Block(), 9);
    EXPECT_EQ(Arrows(), "white none");
    Restart();
    EXPECT_EQ(Block(), 9);
}

TEST_F(BlockArrows, TheOverlayHidesTheSwapAndTakesNoInputUntilItHasGone) {
    player.GoToBoard();
    player.BringIntoView("higherArrow");
    // The place is remembered because the arrow vanishes during the swap while the taps go on.
    const Vec2 arrow = eyes::PlaceOf("higherArrow").Centre();
    const Seconds start = device.clock.elapsed;
    player.TapAt(arrow);
    // The limit of ten seconds turns an overlay that never leaves into a failure instead of an
    // endless loop.
    while (eyes::TryFind("loading") && device.clock.elapsed < start + 10s) {
        // The old arrow being gone means the swap is under way. At that moment the background must
        // be fully opaque and the counters away, or the player would see the board change.
        if (!eyes::TryFind("higherArrow")) {
            EXPECT_EQ(eyes::ImageOf("main/background").colour.a, 255);
            EXPECT_FALSE(eyes::TryFind("hud"));
        }
        device.window.events.push_back({WindowEvent::Kind::BackKey});
        player.TapAt(arrow);
    }

    // The way in, a spin between two waits, and the way out.
    EXPECT_NEAR((device.clock.elapsed - start).count(), 1.1 + 0.25 + 0.9 + 0.25 + 0.6, 0.2);
    // A further second gives any input that was merely held back time to act. A second switch
    // would show as block 3, and a late back key as an open window.
    player.Wait(1s);
    EXPECT_EQ(Block(), 2);
    EXPECT_THAT(Windows(), IsEmpty());
    EXPECT_TRUE(eyes::Sees("hud/coins") && eyes::Sees("backButton/back"));
    EXPECT_FALSE(eyes::TryFind("main/background"));
}

TEST_F(BlockArrows, ASwitchBeyondEitherEndOfTheRoadChangesNothing) {
    for (const auto& [won, higher, block] : {std::tuple(0, false, 1), std::tuple(180, true, 9)}) {
        player.StartWithFieldsWon(won);
        player.GoToBoard();
        // Called directly because the arrows would not offer this step.
        SceneManager::Instance().SwitchToNeighbour(higher);
        player.Settle();

        EXPECT_EQ(Block(), block);
        // The block's last field, 20 or 180, is still loaded, so the old block was not taken away
        // before the neighbour was found missing.
        EXPECT_TRUE(SceneManager::Instance().JeBasicPoleNacitane(20 * block));
        EXPECT_FALSE(eyes::TryFind("loading"));
        EXPECT_TRUE(player.TakesInput());
    }
}

TEST_F(BlockArrows, TheOverlayWaitsAWhileForTheNewBlocksPicturesButNotForEver) {
    // Without a time the pictures are ready from the start. With one they become ready that long
    // after the tap, and an hour therefore means never within this test.
    const auto overlayTime = [this](bool higher, std::optional<Seconds> preparedAfter) {
        player.BringIntoView(higher ? "higherArrow" : "lowerArrow");
        device.graphics.prepared = !preparedAfter;
        player.TapNow(higher ? "higherArrow" : "lowerArrow");
        const Seconds start = device.clock.elapsed;
        while (eyes::TryFind("loading") && device.clock.elapsed < start + 20s) {
            player.Wait(50ms);
            device.graphics.prepared = !preparedAfter || device.clock.elapsed >= start + *preparedAfter;
        }
        player.Settle();
        return (device.clock.elapsed - start).count();
    };
    player.GoToBoard();
    // The overlay looks at whether it may go 1.15 s apart, and takes 0.6 s to go.
    const double ready = overlayTime(true, std::nullopt);
    // The pictures are ready at 3 s, but the overlay may have looked just before, so up to one
    // interval of 1.15 s is added before the 0.6 s of leaving.
    EXPECT_THAT(overlayTime(false, 3s), AllOf(Ge(3 + 0.6), Le(3 + 1.15 + 0.6)));
    // Pictures that never come hold the overlay up for more than 1.5 s beyond the ordinary time,
    // and for at most 3 s and one more look.
    EXPECT_THAT(overlayTime(true, 1h), AllOf(Gt(ready + 1.5), Le(ready + 3 + 1.15)));
    // Up, down and up again ends in block 2, so giving up on the pictures still completes the
    // switch.
    EXPECT_EQ(Block(), 2);
}

TEST_F(BlockArrows, TheLogoSpinsOnUntilTheLoadIsOver) {
    player.GoToBoard();
    std::vector<std::string> steps;
    const auto note = [&steps](const char* step) { return [&steps, step] { steps.emplace_back(step); }; };
    // The third callback is held back until StopLoading, however long that takes, which the 20 s
    // wait shows.
    NotificationManager::Instance().StartLoading(note("start"), note("middle"), note("end"));
    player.Wait(20s);
    EXPECT_THAT(steps, ElementsAre("start", "middle"));
    EXPECT_TRUE(eyes::Sees("loading/logo"));

    NotificationManager::Instance().StopLoading();
    player.Settle();
    EXPECT_THAT(steps, ElementsAre("start", "middle", "end"));
    EXPECT_FALSE(eyes::TryFind("loading"));
}

TEST_F(BlockArrows, SwitchingBackAndForthLeavesNothingBehind) {
    // Counts scene roots, live components and the range of loaded fields. A block that was not
    // fully removed would alter at least one of them.
    const auto census = [] {
        return std::tuple(eyes::SceneRoots().size(), eyes::AllLive<Component>().size(),
                          SceneManager::Instance().NajnizsieNacitaneBasicPole(),
                          SceneManager::Instance().NajvyssieNacitaneBasicPole());
    };
    player.GoToBoard();
    const auto before = census();
    for (int trip = 0; trip < 3; ++trip) {
        player.SwitchBlock(true);
        player.SwitchBlock(false);
    }
    EXPECT_EQ(census(), before);
    player.Wait(2s);
    // An object left behind that still asked for every frame would keep the idle time near zero.
    EXPECT_GT(player.TheEngine().IdleFor(), 100ms);

    // A win is news to every piece of the board, so one that had outlived its block would be called now.
    player.WinField(1);
    EXPECT_EQ(player.StarOn(1), Star::Gold);
}

} // namespace
} // namespace quorvex
