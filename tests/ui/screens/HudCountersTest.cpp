/*
 * Watches the bar of lives, coins and dollars react to changes made directly in the session. Gains
 * and losses are seen as an icon floating beside the counter, and a missing life as a countdown
 * beside the lives. The tests read colours and alpha at chosen moments of the simulated clock, so
 * their waits depend on the lengths of those animations.
 */
#include "ui/screens/HudCounters.h"

#include "persistence/SessionManager.h"
#include "support/Playing.h"
#include "support/Timing.h"

#include <gmock/gmock.h>

namespace quorvex {
namespace {

class MoneyBar : public Playing {
protected:
    /// The icon that floats beside a counter, which hangs below the counter's own; null while none does.
    static const Image* Floating(const std::string& counter) {
        // Relies on the floating icon being the counter's last child.
        const SceneObject& icon = *eyes::Find("hud/" + counter).Children().back();
        return icon.IsActive() ? icon.Get<Image>() : nullptr;
    }
    static const Text& Countdown() { return eyes::TextOf("hud/refill"); }
};

TEST_F(MoneyBar, AGainFloatsInAndALossOutOneAtATimeForEachCounter) {
    Session().AddCoins(99'900);
    Session().AddCoins(-2);
    Session().AddLives(-1);
    Session().AddDollars(0);
    player.Wait(800ms);

    // 150 + 99,900 - 2 is 100,048, shown shortened. The gain is nearly opaque by now and the lost
    // life nearly gone, while adding 0 dollars floats nothing.
    EXPECT_EQ(eyes::Read("hud/coins"), "100K");
    ASSERT_TRUE(Floating("coins") && Floating("lives"));
    EXPECT_GT(Floating("coins")->colour.a, 200);
    EXPECT_LT(Floating("lives")->colour.a, 50);
    EXPECT_FALSE(Floating("dollars"));
    player.Wait(220ms);
    EXPECT_FALSE(Floating("coins"));
}

TEST_F(MoneyBar, NothingFloatsWhileItIsAwayAndItComesBackUpToDate) {
    player.StartWithFieldsWon(4);
    player.OpenBonus(1);
    Session().AddCoins(5);
    player.BackNow();
    // The number is right before the bar has settled, but a change made during its return floats
    // no icon.
    EXPECT_EQ(player.Hud().coins, 155);
    Session().AddCoins(5);
    EXPECT_FALSE(Floating("coins"));

    player.Settle();
    Session().AddCoins(5);
    EXPECT_TRUE(Floating("coins"));
}

TEST_F(MoneyBar, TheCountdownShowsEverySecondWhileALifeIsMissing) {
    EXPECT_EQ(Countdown().colour.a, 0);
    Session().AddLives(-1);
    player.WaitUntil([] { return Countdown().text == "19:50"; });
    EXPECT_EQ(Countdown().colour.a, 255);
    for (const char* next : {"19:49", "19:48"})
        EXPECT_THAT(SecondsUntil(player, [next] { return Countdown().text == next; }), About(1));

    player.GoToBackground();
    player.Wait(10min);
    player.ReturnToForeground();
    // Ten minutes in the background count in full: 19:48 becomes 9:48. Ten more complete the life
    // and hide the countdown.
    EXPECT_EQ(Countdown().text, "9:48");

    player.Wait(10min);
    EXPECT_EQ(player.Hud().lives, 5);
    EXPECT_EQ(Countdown().colour.a, 0);
}

} // namespace
} // namespace quorvex
