#include "persistence/DatabaseAchievementManager.h"

#include <algorithm>

namespace quorvex {

DatabaseAchievementManager::DatabaseAchievementManager()
    : file("/Databases/Achievements/player_achievements.db",
           {"CREATE TABLE ADATA (ANAME VARCHAR (100) NOT NULL UNIQUE ON CONFLICT IGNORE, "
            "AOFFUNL BOOLEAN NOT NULL, AONUNL BOOLEAN NOT NULL); "}) {
    file.Read({"SELECT ANAME, AOFFUNL, AONUNL FROM ADATA; "}, [this](const DatabaseFile::Row& row) {
        // A flag that cannot be read counts as set: a row that was skipped would be unlocked and paid at every start.
        data.push_back({row.Text(0), row.Int(1) != 0, row.Int(2) != 0});
    });
}

const DatabaseAchievementManager::AchievementData*
DatabaseAchievementManager::GetAchievement(std::string_view achievementName) const {
    const auto found = std::ranges::find(data, achievementName, &AchievementData::achievementName);
    return found == data.end() ? nullptr : &*found;
}

void DatabaseAchievementManager::UnlockAchievement(std::string_view achievementName, bool unlockedOnline) {
    if (achievementName.empty())
        return;

    const std::string name(achievementName);
    if (!GetAchievement(name)) {
        data.push_back({name});
        uninserted.insert(name);
    }
    AchievementData& record = *std::ranges::find(data, name, &AchievementData::achievementName);
    (unlockedOnline ? record.isAchievementUnlockedOnline : record.isAchievementUnlockedOffline) = true;
    // Without its file the unlock still counts for the rest of the run, or it would be paid at every check.
    if (!file.AcceptsWrites())
        return;

    const char* sql =
        uninserted.contains(name)
            ? "INSERT INTO ADATA (ANAME, AONUNL, AOFFUNL) VALUES (@Aname, @UnlockedOnline, @UnlockedOffline); "
            : "UPDATE ADATA SET AONUNL = @UnlockedOnline, AOFFUNL = @UnlockedOffline WHERE ANAME = @Aname; ";
    file.Write({{sql,
                 {{"@Aname", name},
                  {"@UnlockedOnline", record.isAchievementUnlockedOnline},
                  {"@UnlockedOffline", record.isAchievementUnlockedOffline}}}});
    uninserted.erase(name);
}

void DatabaseAchievementManager::ResetAchievementsProgress() {
    file.Clear({{"DELETE FROM ADATA;"}});
}

} // namespace quorvex
