#pragma once

#include "platform/engine/Singleton.h"
#include "services/achievements/AchievementsData.h"

#include <vector>

namespace quorvex {

/// The rules by which achievements unlock. They come in six families, and each is checked as a whole at its own
/// moment of the game. The callback pays the reward: it runs once for every achievement that unlocks.
class AchievementsValidator : public Singleton<AchievementsValidator> {
public:
    /// Won basic fields.
    void VyhodnotAchPrePolicka(const Action& callback);
    /// Right answers on basic fields.
    void VyhodnotAchPreOdpovede(const Action& callback);
    /// Solved travel questions.
    void VyhodnotAchPreSvetyLandy(const Action& callback);
    /// Completed bonus diaries.
    void VyhodnotAchPreBonusy(const Action& callback);
    /// Every question of a field answered wrongly.
    void VyhodnotAchPreProfessionalTroll(int pocetIncorrect, int pocetOtazokVPolicku, const Action& callback);
    /// Days of the year, by the local calendar.
    void VyhodnotAchPreDatumy(const Action& callback);

    bool IsAchievementUnlockedAlready(const std::string& achievementName) const;

    /// Every achievement, family by family in the order above.
    static std::vector<AchievementsData::AvailableAchievements> InCheckOrder();
};

} // namespace quorvex
