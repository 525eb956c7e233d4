#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Singleton.h"

#include <string>
#include <vector>

namespace quorvex {

/// Signs the player in to the platform's game services and out of them, and unlocks achievements.
class GameServicesManager : public Singleton<GameServicesManager> {
public:
    /// Whether the player is signed in.
    bool IsInitialized() const;
    /// Starts the sign-in, which may take a while and may fail.
    void ManagedSignIn();
    void SignOut();

    /// Stores, reports, announces and rewards the achievement of that title, unless it is unlocked already.
    void UnlockAchievement(const std::string& achievementConstantName, const Action& callback);
};

/// Tells the game services of unlocked achievements, again and again, until they have confirmed each.
class GameServicesManagerGO : public Component, public ComponentSingleton<GameServicesManagerGO> {
public:
    void PridajAchievementDoQueue(const std::string& achievementName);

private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override { isAchievingRunning = false; }

    Routine OnlineAchieving();
    void UnlockAnswered(const std::string& title, bool success);

    std::vector<std::string> achievementsToAchiev;
    bool isAchievingRunning = false;
};

} // namespace quorvex
