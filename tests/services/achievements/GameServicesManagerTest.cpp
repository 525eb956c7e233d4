/*
 * Checks how unlocked achievements reach the platform's game services. An unlock is stored and
 * paid locally at once, then requested from the service when the player is signed in, and repeated
 * until the service takes it. The simulated service logs each requested title, and a database row
 * with both the offline and the online flag marks a title as settled. Restarts reuse the same
 * device, so unsettled titles carry over from one start to the next.
 */
#include "services/achievements/GameServicesManager.h"

#include "persistence/DatabaseManager.h"
#include "support/Simulation.h"

#include <gmock/gmock.h>

namespace quorvex {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct GameServicesSync : testing::Test, Simulation {
    GameServicesSync() { Restart(); }

    void Restart() {
        StartEngine();
        LoadScene("main", [](SceneObject& root) { root.Add<GameServicesManagerGO>(); });
    }

    static GameServicesManager& Services() { return GameServicesManager::Instance(); }
    static void Unlock(const std::string& title) { Services().UnlockAchievement(title, {}); }
    static bool IsConfirmed(const std::string& title) {
        // A title that was not unlocked has no row, which counts as unconfirmed.
        const auto* row = Database().GetAchievement(title);
        return row && row->isAchievementUnlockedOffline && row->isAchievementUnlockedOnline;
    }

    // A reference to the device's own log, so clearing it here clears what the simulated service
    // has recorded.
    std::vector<std::string>& requested = device.gameServices.requested;
};

TEST_F(GameServicesSync, AnUnlockWhileSignedOutPaysAtOnceAndIsSentAfterTheSignIn) {
    int rewards = 0;
    // The second unlock of the same title must neither pay again nor lead to a second request.
    for (int i = 0; i < 2; ++i)
        Services().UnlockAchievement("Ninja", [&] { ++rewards; });
    EXPECT_EQ(rewards, 1);
    Wait(1min);
    EXPECT_THAT(requested, IsEmpty());

    Services().ManagedSignIn();
    EXPECT_TRUE(WaitUntil([] { return IsConfirmed("Ninja"); }, 10.1s));
    // A further minute after the confirmation gives a repeated request time to show up.
    Wait(1min);
    Services().SignOut();

    EXPECT_THAT(requested, ElementsAre("Ninja"));
    EXPECT_FALSE(Services().IsInitialized());
    EXPECT_THAT(device.analytics.events, ElementsAre(R"(achievement_unlocked achievement="Ninja")",
                                                     "game_services_sign_in", "game_services_sign_out"));
}

TEST_F(GameServicesSync, UnlocksThatCameTogetherAreSentTogetherEverySecondUntilTaken) {
    device.gameServices.signedIn = true;
    device.gameServices.acceptsUnlocks = false;
    Unlock("Shaman");
    Unlock("Ninja");
    // One and a half seconds cover two rounds, one at the start and one a second later, so both
    // titles appear twice and in the order of unlocking.
    Wait(1.5s);
    EXPECT_THAT(requested, ElementsAre("Shaman", "Ninja", "Shaman", "Ninja"));
    EXPECT_FALSE(IsConfirmed("Ninja"));

    requested.clear();
    device.gameServices.acceptsUnlocks = true;
    // Once accepted, the pair goes out one more time and then stays quiet for the rest of the
    // minute; the later title travels alone.
    Wait(1min);
    Unlock("Chief");
    Wait(1min);
    EXPECT_THAT(requested, ElementsAre("Shaman", "Ninja", "Chief"));
}

TEST_F(GameServicesSync, AStartSendsWhatWasNeverConfirmedInTheOrderOfUnlocking) {
    for (const char* title : {"Shaman", "Ninja", "Chief"})
        Unlock(title);
    // Marks this one title as confirmed online although the service was not asked, so the restart
    // has to skip it.
    Database().UnlockAchievement("Ninja", true);
    device.gameServices.signedIn = true;
    Restart();
    Wait(1min);
    // The first restart settles the other two titles, so this second one must send nothing.
    Restart();
    Wait(1min);

    EXPECT_THAT(requested, ElementsAre("Shaman", "Chief"));
}

TEST_F(GameServicesSync, AnInterruptedSyncStartsAgainWithTheNextUnlock) {
    Unlock("Chief");
    // Disabling the component cuts off the sync that is waiting for a sign-in. The next unlock has
    // to start a new one that also picks up the title left behind.
    GameServicesManagerGO::Instance().SetEnabled(false);
    GameServicesManagerGO::Instance().SetEnabled(true);
    device.gameServices.signedIn = true;
    Unlock("Ninja");
    Wait(1min);

    EXPECT_THAT(requested, ElementsAre("Chief", "Ninja"));
}

} // namespace
} // namespace quorvex
