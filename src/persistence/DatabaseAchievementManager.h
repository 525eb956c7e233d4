#pragma once

#include "persistence/DatabaseFile.h"
#include "platform/engine/Singleton.h"

#include <set>

namespace quorvex {

/// The store of unlocked achievements, by their English titles, mirrored in memory.
class DatabaseAchievementManager : public Singleton<DatabaseAchievementManager> {
public:
    struct AchievementData {
        std::string achievementName;
        /// Unlocked in the game.
        bool isAchievementUnlockedOffline = false;
        /// Confirmed by the game services.
        bool isAchievementUnlockedOnline = false;
    };

    DatabaseAchievementManager();

    /// In the table's order, which is the order of unlocking.
    const std::vector<AchievementData>& Achievements() const { return data; }
    /// Null for one that was never unlocked. The record is valid until the next unlock.
    const AchievementData* GetAchievement(std::string_view achievementName) const;
    /// Sets one of the two flags and leaves the other as it is. Memory keeps it also when the file does not.
    void UnlockAchievement(std::string_view achievementName, bool unlockedOnline);
    void ResetAchievementsProgress();

private:
    DatabaseFile file;
    std::vector<AchievementData> data;
    /// Titles that still need a row, because inserting it failed or the file was missing.
    std::set<std::string> uninserted;
};

} // namespace quorvex
