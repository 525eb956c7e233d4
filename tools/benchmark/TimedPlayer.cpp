/*
 * Runs the scripted player on the real desktop and sorts every frame by whether it committed to a
 * database. A hook on each SQLite connection raises a shared counter, and PlayFrame compares it
 * before and after the frame. Frames without a commit go to the updates and, while TimeDrawnFrames
 * runs, to its timings; the others compete for the busiest save.
 */
#include "TimedPlayer.h"

#include "Probe.h"

#include <sqlite3.h>

#include <thread>

namespace quorvex {

namespace {

using Stopwatch = std::chrono::steady_clock;

/// Of write transactions, over all connections of the process.
int commits = 0;

int CountCommitsOf(sqlite3* connection, char** /*error*/, const sqlite3_api_routines* /*api*/) {
    const auto count = [](void* /*context*/) {
        ++commits;
        // Anything but zero would make SQLite roll the commit back.
        return SQLITE_OK;
    };
    sqlite3_commit_hook(connection, count, nullptr);
    return SQLITE_OK;
}

} // namespace

TimedPlayer::TimedPlayer(int fieldsWon, const std::filesystem::path& assets)
    : desktop({.window = measuredWindow, .dataFolder = device.system.data.Path()}) {
    // Reaches only connections opened from now on, so it comes before any player starts.
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(CountCommitsOf));
    device.system.assets = assets;
    for (const auto& [key, value] : device.preferences.saved)
        desktop.Interfaces().preferences.SetInt(key, std::get<int>(value));

    // Another player lays the save down, so that this desktop sees one start only.
    {
        Player earlier;
        earlier.StartWithFieldsWon(fieldsWon);
        std::filesystem::copy(earlier.device.system.data.Path(), device.system.data.Path(),
                              std::filesystem::copy_options::recursive);
    }
    Start();
    // Drops what the start itself added.
    updates = {};
}

void TimedPlayer::TimeDrawnFrames(Timings& timings, const Action& play) {
    drawnFrames = &timings;
    play();
    drawnFrames = nullptr;
}

TimedPlayer::SavingFrame TimedPlayer::BusiestSave(const Action& play) {
    busiest = {};
    play();
    return busiest;
}

Platform TimedPlayer::Interfaces() {
    const Platform real = desktop.Interfaces();
    return {device.clock, real.console,      device.system,       device.window,  real.graphics,
            real.audio,   real.preferences,  real.remoteSettings, real.analytics, real.consent,
            real.adverts, real.gameServices, real.notifications,  real.http};
}

void TimedPlayer::PlayFrame() {
    Window& window = desktop.Interfaces().window;
    const int commitsBefore = commits;
    const auto begun = Stopwatch::now();
    // The desktop's services answer from inside the poll.
    while (window.Poll()) {
    }
    TheEngine().Frame();
    const Seconds update = Stopwatch::now() - begun;
    const bool drawn = TheEngine().Draw();
    const Seconds whole = Stopwatch::now() - begun;

    if (const int saved = commits - commitsBefore; saved == 0) {
        updates.Add(update);
        if (drawn && drawnFrames)
            drawnFrames->Add(whole);
    } else if (saved > busiest.commits) {
        busiest = {update, saved};
    }
    if (paced)
        std::this_thread::sleep_until(begun + window.FrameInterval());
}

} // namespace quorvex
