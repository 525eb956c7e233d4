/*
 * Unlocks an achievement locally at once and has the platform's game services confirm it later.
 * UnlockAchievement stores the title as not yet online and hands it to GameServicesManagerGO,
 * whose routine keeps requesting the queued titles until UnlockAnswered hears of a success, marks
 * the title online and drops it from the queue. The database carries unfinished work over a
 * restart, since Start queues the rows that are still unconfirmed.
 */
#include "services/achievements/GameServicesManager.h"

#include "core/GV.h"
#include "persistence/DatabaseManager.h"
#include "platform/Errors.h"
#include "platform/Platform.h"
#include "services/achievements/AchievementsValidator.h"
#include "services/achievements/AchievementsValidatorGO.h"
#include "services/analytics/RemoteAnalyticsManager.h"

#include <fmt/format.h>

namespace quorvex {

namespace {

// A request that throws is logged and goes no further, so the other titles of the round are still
// sent. The failed one stays queued for the next round.
void RequestUnlock(const std::string& title) {
    try {
        Device().gameServices.Unlock(title);
    } catch (const std::exception& error) {
        Log(fmt::format("expType: {0}: {1}, expMsg: {1}", typeid(error).name(), error.what()));
    }
}

} // namespace

bool GameServicesManager::IsInitialized() const {
    bool signedIn = false;
    Attempt([&] { signedIn = Device().gameServices.IsSignedIn(); });
    return signedIn;
}

void GameServicesManager::ManagedSignIn() {
    RemoteAnalyticsManager::Instance().GameServicesPrihlasenie();
    Attempt([] { Device().gameServices.SignIn(); });
}

void GameServicesManager::SignOut() {
    RemoteAnalyticsManager::Instance().GameServicesOdhlasenie();
    Attempt([] { Device().gameServices.SignOut(); });
}

void GameServicesManager::UnlockAchievement(const std::string& achievementConstantName, const Action& callback) {
    // Leaving here also skips the callback, so a second call for the same title pays no second
    // reward.
    if (AchievementsValidator::Instance().IsAchievementUnlockedAlready(achievementConstantName))
        return;

    RemoteAnalyticsManager::Instance().OdomknutieAchievementu(achievementConstantName);
    Database().UnlockAchievement(achievementConstantName, /*unlockedOnline=*/false);
    if (GameServicesManagerGO::skript)
        GameServicesManagerGO::Instance().PridajAchievementDoQueue(achievementConstantName);
    if (AchievementsValidatorGO::skript)
        AchievementsValidatorGO::Instance().ZobrazVizualAchievementu(achievementConstantName);
    RunIfSet(callback);
}

void GameServicesManagerGO::PridajAchievementDoQueue(const std::string& achievementName) {
    achievementsToAchiev.push_back(achievementName);
    // A running routine finds the new title in its next round, so one routine serves the whole
    // queue.
    if (!isAchievingRunning)
        StartRoutine(OnlineAchieving());
}

void GameServicesManagerGO::OnEnable() {
    Listen(Device().gameServices.unlockAnswered, std::bind_front(&GameServicesManagerGO::UnlockAnswered, this));
}

void GameServicesManagerGO::Start() {
    for (const auto& row : Database().DbAchievements())
        if (!row.isAchievementUnlockedOnline && !row.achievementName.empty())
            PridajAchievementDoQueue(row.achievementName);
}

Routine GameServicesManagerGO::OnlineAchieving() {
    isAchievingRunning = true;
    // Achievements that unlock together are sent together.
    co_await nextFrame;
    while (!GameServicesManager::Instance().IsInitialized())
        co_await GV::Wait10S;

    while (!achievementsToAchiev.empty()) {
        // The loop walks a copy because UnlockAnswered erases from the queue, which would
        // invalidate the iterators if an answer came during a request.
        for (const std::string& title : std::vector(achievementsToAchiev))
            RequestUnlock(title);
        co_await GV::Wait1S;
    }
    isAchievingRunning = false;
}

void GameServicesManagerGO::UnlockAnswered(const std::string& title, bool success) {
    if (!success)
        return;
    Database().UnlockAchievement(title, /*unlockedOnline=*/true);
    // Removes every copy of the title, so one that was queued twice is not requested again.
    std::erase(achievementsToAchiev, title);
}

} // namespace quorvex
