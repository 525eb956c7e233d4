#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Singleton.h"

#include <deque>
#include <string>

namespace quorvex {

/// Announces unlocked achievements one after another, whenever no window is open.
class AchievementsValidatorGO : public Component, public ComponentSingleton<AchievementsValidatorGO> {
public:
    void ZobrazVizualAchievementu(const std::string& achievementConstantName);

private:
    Routine ShowNext();
    void SlideOut();

    /// The titles still to be announced. The first is on screen or about to be.
    std::deque<std::string> zoznamAchievementov;
};

} // namespace quorvex
