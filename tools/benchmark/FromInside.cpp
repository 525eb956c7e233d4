/*
 * Measures the game from within this process, with TimedPlayer playing on the real desktop and
 * sorting its frames into Timings. MeasureBoard travels between the blocks for frame times and
 * memory, MeasurePlay goes through menus, rounds and saves, and MeasureLargeBankFrames compares
 * updates on a small and a large question bank. The results go to the Table as judged figures or
 * as plain notes. The helpers expect the player to stand on a certain screen and mostly lead back
 * to it, so the order of the calls matters.
 */
#include "Measurements.h"
#include "TimedPlayer.h"
#include "WatchedProgram.h"
#include "core/GV.h"
#include "core/SceneManager.h"
#include "support/SmallAssets.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

namespace quorvex {

namespace {

constexpr int lastBlock = 9;
// In milliseconds, for one update without its drawing. The small game and the one with 100,000
// questions share it.
constexpr double updateGoal = 0.25;
/// A frame that takes longer misses the display's next refresh.
constexpr double refresh = 1000.0 / 60;

std::string Spread(const Timings& frames) {
    // Needs at least one frame: the percentiles of empty Timings throw.
    return fmt::format("{} frames: median {:.3g}, worst {:.3g} ms", frames.Count(), frames.Median(), frames.Worst());
}

double PeakMemoryOfBareWindow() {
    WatchedProgram bare({QUORVEX_BARE_WINDOW});
    // The peak is read after the first frame, when the window's own memory has been taken.
    bare.TimeToFirstFrame();
    return bare.PeakMemory();
}

/// Drags across each block to its arrow and takes it, until the block is reached.
void TravelTo(TimedPlayer& player, int block, Timings& drags, Timings& switches) {
    // The direction is chosen anew at every step. The loop ends only on the block itself, so it
    // has to be one that the arrows can reach.
    while (SceneManager::Instance().AktualnyTrojlevel() != block) {
        const bool higher = SceneManager::Instance().AktualnyTrojlevel() < block;
        player.TimeDrawnFrames(drags, [&] { player.BringIntoView(higher ? "higherArrow" : "lowerArrow"); });
        player.TimeDrawnFrames(switches, [&] { player.SwitchBlock(higher); });
    }
}

/// In megabytes.
struct Memory {
    // The highest that the process has reached so far; it does not fall when memory is freed.
    double peak = 0;
    double inUse = 0;
};

/// Ends by dragging across the last block, so that none of its landscape is still in the making.
Memory ClimbToTheEnd(TimedPlayer& player, Timings& switches) {
    Timings untimed;
    TravelTo(player, lastBlock, untimed, switches);
    player.BringIntoView("higherArrow");
    // Large allocations are mapped on their own and are missing from uordblks, so hblkhd is added
    // to get all the bytes in use.
    const struct mallinfo2 heap = mallinfo2();
    return {PeakMemoryOf(getpid()), static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6};
}

/// Opens the file, changes one row and closes it, so many times.
Seconds TimeBareWrites(const std::filesystem::path& file, int count) {
    // The table and its single row are made before the clock starts, and later calls reuse them.
    SQLite::Database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
        .exec("CREATE TABLE IF NOT EXISTS BARE AS SELECT 0 AS N");
    const auto begun = std::chrono::steady_clock::now();
    // The connection is a temporary, so it closes within the round, and each UPDATE commits by
    // itself: count rounds make count commits.
    for (int i = 0; i < count; ++i)
        SQLite::Database(file.string(), SQLite::OPEN_READWRITE).exec("UPDATE BARE SET N = N + 1");
    return std::chrono::steady_clock::now() - begun;
}

void VisitTheMenus(Player& player) {
    player.Tap("menu/shop");
    player.Tap("shop/enter");
    player.Back();
    player.Back();
    for (const char* button : {"menu/settings", "achievementsButton/trophy"}) {
        player.Tap(button);
        player.Back();
    }
}

void DeclineToDeleteProgress(Player& player) {
    // Needs the settings to be open, and answers no, so the save stays as it is for the later
    // measurements.
    player.Tap("settingsScreen/trash");
    player.Reply(false);
}

void PlayTheMemoryGame(Player& player) {
    player.OpenBonus(1);
    player.StartBonusGame("game-pairs");
    player.TurnCards(false);
    player.TurnCards(true);
    player.Back();
    player.Back();
}

Timings UpdatesOn(const SmallAssets& assets) {
    TimedPlayer player(0, assets.Path());
    for (int field = 1; field <= 3; ++field)
        player.WinField(field);
    // Holds what came after the start, since the constructor drops the updates of the start
    // itself.
    return player.updates;
}

} // namespace

void MeasureBoard(Table& table) {
    // Eight blocks are won and ten fields of the ninth, so the player can travel to any of the
    // nine.
    TimedPlayer player((lastBlock - 1) * GV::PocetBasicPolicokVLeveli + 10);
    player.GoToBoard();

    // Each landscape is new on the way down, where dragging is timed; changing blocks is timed both ways. The second
    // round is for the memory's sake, and runs flat out.
    Timings drags;
    Timings switches;
    Timings untimed;
    player.paced = true;
    TravelTo(player, 1, drags, switches);
    // Continues the same switches, so their figures cover both directions.
    const Memory first = ClimbToTheEnd(player, switches);
    player.paced = false;
    TravelTo(player, 1, untimed, untimed);
    const Memory second = ClimbToTheEnd(player, untimed);
    // A process of its own, so it adds nothing to the peaks measured here.
    const double bare = PeakMemoryOfBareWindow();

    table.Judge("peak memory after nine blocks, over the bare window", first.peak - bare, 60, "MB",
                fmt::format("{:.1f} against {:.1f} MB, there and back with music playing", first.peak, bare));
    table.Judge("the same after a second round", second.peak - bare, 60, "MB",
                "the peak varies with how the two threads' bitmaps overlap");
    // The peak cannot show a leak that stays below it, so the bytes in use at the same place after
    // each round are compared.
    table.Judge("growth of the heap in use over the second round", second.inUse - first.inUse, 0.5, "MB",
                fmt::format("from {:.1f} MB; the allowance is for these timings themselves", first.inUse));
    table.Judge("a frame while dragging the board, 99th percentile", drags.Percentile(99), 8, "ms", Spread(drags));
    table.Judge("the worst of them", drags.Worst(), refresh, "ms", "no stall: within one refresh");
    table.Note("a frame while changing blocks, 99th percentile", switches.Percentile(99), "ms", Spread(switches));
    // Two refreshes at 60 a second take 33.3 ms.
    table.Judge("the worst frame of a block change, both ways", switches.Worst(), 33, "ms",
                "within two refreshes: the overlay's logo never stops");
}

void MeasurePlay(Table& table) {
    constexpr int fieldsWon = 10;
    TimedPlayer player(fieldsWon);
    // Every call has its own Timings, so one part of the game does not colour the next. Frames
    // that save are left out by TimeDrawnFrames.
    const auto noteFrames = [&](std::string_view where, const Action& play) {
        Timings frames;
        player.TimeDrawnFrames(frames, play);
        table.Note(fmt::format("a frame {}, 99th percentile", where), frames.Percentile(99), "ms", Spread(frames));
    };
    noteFrames("of the menu's screens", [&] { VisitTheMenus(player); });
    // Opened outside the timing, so that the dialog's frames stand alone.
    player.Tap("menu/settings");
    noteFrames("of a dialog", [&] { DeclineToDeleteProgress(player); });
    player.Back();
    noteFrames("from the menu to the board", [&] { player.GoToBoard(); });
    noteFrames("of a field's round", [&] { player.WinField(fieldsWon + 1); });
    noteFrames("of a bonus level", [&] { PlayTheMemoryGame(player); });

    Timings saves;
    Timings bare;
    int commits = 0;
    // Field 11 was won above, so this plays 12 to 18, seven saves in all.
    for (int field = fieldsWon + 2; field <= fieldsWon + 8; ++field) {
        const TimedPlayer::SavingFrame frame = player.BusiestSave([&] { player.WinField(field); });
        commits = frame.commits;
        // Both sides are taken per write. A frame of 6 ms with 3 commits gives 2 ms; against bare
        // writes of 1.5 ms each that is a ratio of 1.33, within the goal of 1.5.
        saves.Add(frame.time / commits);
        // The bare file lies in the game's own data folder, so both write to the same disk. These
        // commits fall between two frames and are not counted as the game's.
        bare.Add(TimeBareWrites(player.device.system.data.Path() / "bare.db", commits) / commits);
    }
    table.Judge("the frame that saves a won field, to as many bare writes", saves.Median() / bare.Median(), 1.5, "x",
                fmt::format("median of {}: {} writes at {:.2f} against {:.2f} ms", saves.Count(), commits,
                            saves.Median(), bare.Median()));
    table.Judge("an update without drawing or saving, 99th percentile", player.updates.Percentile(99), updateGoal, "ms",
                Spread(player.updates));
}

void MeasureLargeBankFrames(Table& table) {
    // Both runs win the same three fields, so the size of the bank is what differs between them.
    const Timings few = UpdatesOn(SmallAssets());
    const Timings many = UpdatesOn(SmallAssets({.basic = 100'000}));
    table.Judge("100,000 questions: an update, 99th percentile", many.Percentile(99), updateGoal, "ms", Spread(many));
    table.Note("10 questions: the same", few.Percentile(99), "ms", Spread(few));
}

} // namespace quorvex
