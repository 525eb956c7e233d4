#pragma once

#include "Table.h"
#include "platform/desktop/DesktopPlatform.h"
#include "support/Player.h"

namespace quorvex {

/// The scripted player on the real desktop, with its window, sound and files, and a stopwatch on every frame. Only the
/// fingers, the game's clock and the seed are the fake device's. Times are the wall's, so every wait shows in them.
class TimedPlayer : public Player {
public:
    /// Starts the game on a save with this many fields won.
    explicit TimedPlayer(int fieldsWon, const std::filesystem::path& assets = ShippedAssets());
    TimedPlayer(const TimedPlayer&) = delete;
    TimedPlayer& operator=(const TimedPlayer&) = delete;
    ~TimedPlayer() override { StopEngine(); }

    struct SavingFrame {
        Seconds time{};
        int commits = 0;
    };

    /// Plays, and adds the whole time of each frame that is drawn and saves nothing.
    void TimeDrawnFrames(Timings& timings, const Action& play);
    /// Plays, and gives the update that committed most to the databases.
    SavingFrame BusiestSave(const Action& play);

    /// Frames come no faster than a display's, so work in the background gets the time that it would get in play.
    /// Without this the game runs flat out.
    bool paced = false;
    /// Of every frame so far that saved nothing, without its drawing.
    Timings updates;

private:
    Platform Interfaces() override;
    void PlayFrame() override;

    DesktopPlatform desktop;
    Timings* drawnFrames = nullptr;
    SavingFrame busiest;
};

} // namespace quorvex
