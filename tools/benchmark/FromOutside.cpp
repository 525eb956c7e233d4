/*
 * Runs the game's own binary as a separate program and measures it in real time: how long it takes
 * to its first frame, how that grows with the question bank, and what it uses while nothing moves.
 * QuietSave prepares a data folder by playing inside this process, stopping, and copying the
 * result. LaunchGame then starts the binary on such a folder in a window of the measured size. The
 * still screens are judged only after AwaitStillness has seen the drawing die down.
 */
#include "Measurements.h"
#include "WatchedProgram.h"
#include "core/SettingsManager.h"
#include "persistence/SessionData.h"
#include "persistence/StoredTime.h"
#include "platform/desktop/FilePreferences.h"
#include "platform/desktop/SystemClock.h"
#include "support/Player.h"
#include "support/SmallAssets.h"

#include <fmt/format.h>

namespace quorvex {

namespace {

WatchedProgram LaunchGame(const std::filesystem::path& dataFolder) {
    return WatchedProgram({QUORVEX_BINARY, "--data-dir", dataFolder, "--window",
                           fmt::format("{}x{}", measuredWindow.width, measuredWindow.height)});
}

/// The data folder of a player who is well into the game and has turned the sound off.
class QuietSave {
public:
    explicit QuietSave(bool livesCountDown) {
        Player player;
        // The screen is twice the window each way, so halving the button's centre gives window
        // pixels: 540 of 1080 across becomes 270 of 540.
        player.device.graphics.screen = Vec2{measuredWindow.width, measuredWindow.height} * 2;
        player.StartWithFieldsWon(90);
        playButton = eyes::PlaceOf("menu/play").Centre() / 2;
        player.StopEngine();
        // Written after the engine has stopped, so that the running game cannot overwrite it.
        if (livesCountDown) {
            player.Save().SetValue(SessionData::LivesString, "2");
            // Counted from the real clock, which the launched game goes by. The waits in
            // MeasureStillScreens add up to less than a minute, so the refill itself does not fall
            // into them.
            player.Save().SetValue(SessionData::NextLifeRefillString, FormatStoredTime(SystemClock().Now() + 5min));
        }
        // The player and its folder last only as long as this constructor, so the save needs a
        // folder of its own.
        std::filesystem::copy(player.device.system.data.Path(), Path(), std::filesystem::copy_options::recursive);

        FilePreferences preferences(Path() / "preferences.json", player.device.console);
        for (const char* key :
             {SettingsData::SoundEnabledString, SettingsData::MusicEnabledString, "suTutorialneSpravyPovolene"})
            preferences.SetInt(key, 0);
        preferences.Save();
    }

    const std::filesystem::path& Path() const { return folder.Path(); }

    /// In the window's pixels, from the lower left.
    Vec2 playButton;

private:
    TemporaryFolder folder;
};

double BestStartWith(int questions) {
    const SmallAssets assets({.basic = questions});
    const TemporaryFolder data;
    // Launched programs inherit this variable. It is removed again below, so that later
    // measurements use the usual assets.
    setenv("QUORVEX_ASSETS", assets.Path().c_str(), 1);
    Timings starts;
    for (int round = 0; round < 5; ++round)
        starts.Add(LaunchGame(data.Path()).TimeToFirstFrame());
    unsetenv("QUORVEX_ASSETS");
    return starts.Best();
}

void AwaitStillness(WatchedProgram& game) {
    // A countdown changes once a second, so a window of 3 s can hold three or four of its frames.
    constexpr int framesOfACountdown = 4;
    // The seventh restless window throws, after 21 s.
    for (int tries = 0; game.FramesAfter(3s) > framesOfACountdown; ++tries)
        if (tries > 5)
            throw std::runtime_error("the screen never comes to rest");
}

/// Returns the number of frames drawn meanwhile.
int JudgeIdling(Table& table, std::string_view screen, WatchedProgram& game) {
    constexpr Seconds time = 4s;
    const Seconds before = game.ProcessorTime();
    const int frames = game.FramesAfter(time);
    // The share of one core: 0.02 s of processor time within 4 s gives 0.5 %, which meets the goal
    // of 1.
    table.Judge(fmt::format("one core's use: {}", screen), 100 * (game.ProcessorTime() - before) / time, 1, "%",
                fmt::format("{} frames in {} s", frames, time.count()));
    return frames;
}

} // namespace

void MeasureStart(Table& table) {
    // The game draws nothing until its scenes are loaded, so its first frame is the intro's.
    const QuietSave save(false);
    Timings bare;
    Timings first;
    Timings later;
    // In turns, so that whatever else the machine does falls on all three alike.
    for (int round = 0; round < 15; ++round) {
        bare.Add(WatchedProgram({QUORVEX_BARE_WINDOW}).TimeToFirstFrame());
        // New in every round, since a folder used once would turn this into a later start.
        const TemporaryFolder empty;
        first.Add(LaunchGame(empty.Path()).TimeToFirstFrame());
        later.Add(LaunchGame(save.Path()).TimeToFirstFrame());
    }

    // The goal is set on the medians, the eighth of the 15 sorted times; the best ones are there
    // for comparison in the remark.
    for (const auto& [name, game] : {std::pair{"first start", first}, {"later start", later}})
        table.Judge(fmt::format("{} to the intro, over the bare window", name), game.Median() - bare.Median(), 100,
                    "ms",
                    fmt::format("median of {}: {:.0f} against {:.0f} ms; best: {:.0f} against {:.0f} ms", game.Count(),
                                game.Median(), bare.Median(), game.Best(), bare.Best()));
}

void MeasureLargeBankStart(Table& table) {
    const double base = BestStartWith(10);
    // Taking off the start with ten questions leaves the time that the added ones cost.
    const double quarter = BestStartWith(25'000) - base;
    const double whole = BestStartWith(100'000) - base;
    // Linear growth gives 1 and quadratic 4.
    table.Judge("100,000 questions: start-up for each, to that at 25,000", whole / 4 / quarter, 1.5, "x",
                fmt::format("best of 5: they add {:.0f} and {:.0f} ms, in each of two languages", whole, quarter));
}

void MeasureStillScreens(Table& table) {
    for (const bool livesCountDown : {false, true}) {
        const std::string lives = livesCountDown ? ", lives counting down" : "";
        // Made anew for each round, because the saved refill time counts from now.
        const QuietSave save(livesCountDown);
        WatchedProgram game = LaunchGame(save.Path());
        game.TimeToFirstFrame();
        AwaitStillness(game);
        JudgeIdling(table, "still menu" + lives, game);

        // The button's place counts from the lower left and xdotool's from the top, so y is turned
        // over: 300 becomes 780 in a window 1080 high.
        game.Xdotool(fmt::format("mousemove --window %1 {:.0f} {:.0f} click 1", save.playButton.x,
                                 measuredWindow.height - save.playButton.y));
        // Opening the board draws many frames. Without this check a missed click would measure the
        // still menu twice.
        if (game.FramesAfter(1s) < 10)
            throw std::runtime_error("the click on Play did nothing");
        AwaitStillness(game);
        JudgeIdling(table, "still board" + lives, game);

        // With the countdown there would be something to draw.
        if (livesCountDown) {
            game.Xdotool("windowunmap --sync");
            // Lets frames that were already under way pass uncounted.
            game.FramesAfter(500ms);
            // The inner call runs first, so the row for processor use is printed before this one.
            table.Judge("drawn while minimised", JudgeIdling(table, "minimised", game), 0, "frames");
        }
    }
}

} // namespace quorvex
