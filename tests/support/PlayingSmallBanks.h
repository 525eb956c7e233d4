#pragma once

#include "core/SceneManager.h"
#include "support/Playing.h"
#include "support/SmallAssets.h"

#include <fmt/format.h>

namespace quorvex {

/// A story of play on the small question banks, for one that asks what the player hears and the game reports.
class PlayingSmallBanks : public Playing {
protected:
    explicit PlayingSmallBanks(const SmallAssets::Sizes& sizes = {}) : assets(sizes) {
        device.system.assets = assets.Path();
    }

    // Each tells what is new since it was last asked.
    std::vector<std::string> Heard() { return std::exchange(device.audio.posted, {}); }
    std::vector<std::string> Reported() { return std::exchange(device.analytics.events, {}); }

    /// The screens and dialogs that are open; none on the board.
    static std::vector<std::string> Windows() { return SceneManager::Instance().ActiveWindows(); }

    /// Writes a bonus level's three best results into the save.
    void SaveBonusResults(int level, int choices, int statements, int pairs) {
        player.Save().Run(SavedGame::SpecialProgress, fmt::format("DELETE FROM SPECIAL WHERE LEVEL_ID = {0}; "
                                                                  "INSERT INTO SPECIAL VALUES ({0}, {1}, {2}, {3})",
                                                                  level, choices, statements, pairs));
    }

    SmallAssets assets;
};

} // namespace quorvex
