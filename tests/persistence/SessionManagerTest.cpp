/*
 * Checks the player's lives, coins and dollars, the daily limits on adverts, and the refilling of
 * lives over time. Economy changes a value through Session() and compares the events from the hub
 * with the rows in the save. LifeRefill moves the simulated clock and follows the stored time of
 * the next life. Values planted in the save count only after a Restart, so they are written first.
 */
#include "core/EventManager.h"
#include "persistence/SessionLifeRefiller.h"
#include "persistence/StoresFixture.h"

#include <fmt/format.h>

#include <climits>

namespace quorvex {
namespace {

using namespace testing;

// The start of the simulated first day; the game itself begins twelve hours later.
const UtcTime midnight = std::chrono::sys_days(std::chrono::June / 10 / 2026);

struct Economy : StoresFixture {
    /// What the hub announces during a change.
    static std::vector<std::string> News(const Action& change) {
        std::vector<std::string> news;
        Subscriptions listening;
        const auto listen = [&](const char* name, Event<>& changed, Event<int>& byHowMuch) {
            // The name is captured by value because it is a parameter of listen and is gone by the
            // time the event fires.
            listening.Add(changed, [&news, name] { news.emplace_back(name); });
            listening.Add(byHowMuch, [&news, name](int by) { news.push_back(fmt::format("{} {:+}", name, by)); });
        };
        listen("lives", Hub().OnLivesChange, Hub().OnLivesIncrDecr);
        listen("coins", Hub().OnCoinsChange, Hub().OnCoinsIncrDecr);
        listen("dollars", Hub().OnDollarsChange, Hub().OnDollarsIncrDecr);
        listening.Add(Hub().OnPocetBasicOtazokChange, [&news] { news.emplace_back("fields"); });
        change();
        return news;
    }
};

TEST_F(Economy, ChangesAreClampedSavedAnnouncedAndCountedWhenSpent) {
    // Lives are cut to the maximum of 5, which they already have, so nothing is announced.
    EXPECT_THAT(News([] { Session().SetLives(7); }), IsEmpty());
    EXPECT_THAT(News([] { Session().AddLives(-1); }), ElementsAre("lives", "lives -1"));
    // From 4 the request for -3 stops at 0, and the announced difference is the real one, -4.
    EXPECT_THAT(News([] { Session().SetLives(-3); }), ElementsAre("lives", "lives -4"));
    EXPECT_THAT(News([] { Session().AddLives(1); }), ElementsAre("lives", "lives +1"));
    EXPECT_THAT(News([] { Session().SetMaxLives(5); }), IsEmpty());
    EXPECT_THAT(News([] { Session().SetMaxLives(6); }), ElementsAre("lives"));
    // Unlike lives, coins announce a change even when the value stays the same.
    EXPECT_THAT(News([] { Session().SetCoins(150); }), ElementsAre("coins", "coins +0"));
    EXPECT_THAT(News([] { Session().SetCoins(-10); }), ElementsAre("coins", "coins -150"));
    EXPECT_THAT(News([] { Session().AddDollars(-2); }), ElementsAre("dollars", "dollars -2"));
    EXPECT_THAT(News([] { Session().SetPocetZodpovedanychBasicPolicok(3); }), ElementsAre("fields"));

    EXPECT_THAT(saved.Table("PDATA"),
                IsSupersetOf({"lives|1", "maxLives|6", "coins|0", "dollars|13", "pocetZodpovedanychBasicPolicok|3"}));
    // Only losses are counted: 1 and 4 lives make 5, and the life gained in between takes nothing
    // off.
    EXPECT_THAT(saved.Table("ASTDATA"),
                IsSupersetOf({"pocetMinutychZivotov|5", "pocetMinutychCoinov|150", "pocetMinutychDollarov|2"}));
}

TEST_F(Economy, AFailedWriteKeepsTheValueAndAnnouncesNothing) {
    const auto lock = saved.Lock(SavedGame::Player);
    // The inner check catches the error inside the change, so that News can still return what was
    // announced.
    EXPECT_THAT(News([this] { EXPECT_THAT([] { Session().SetCoins(1); }, FailsNaming(SavedGame::Player)); }),
                IsEmpty());
    // The session keeps the new value although the save refused it.
    EXPECT_EQ(Session().Coins(), 1);
}

TEST_F(Economy, OddSavedValuesAreBroughtWithinBoundsAndNothingOverflows) {
    saved.SetValue("maxLives", "-4");
    saved.SetValue("lives", "9");
    saved.SetValue("coins", "2147483647");
    // Too large for an int, this reads as 0. It is not empty, so the starting 15 is not seeded
    // again.
    saved.SetValue("dollars", "99999999999");
    saved.SetValue("pocetZodpovedanychBasicPolicok", "-2147483648");
    saved.SetValue("nextLifeRefill", "soon");
    saved.SetValue("datumPozretiaFreeDolarovejReklamy", "999999999999");
    Restart();

    EXPECT_EQ(Session().MaxLives(), 5);
    EXPECT_EQ(Session().Lives(), 5);
    EXPECT_EQ(Session().Dollars(), 0);
    EXPECT_EQ(Session().PocetZodpovedanychBasicPolicok(), 0);
    EXPECT_EQ(Session().NextLifeRefill(), UtcNow());
    EXPECT_TRUE(Session().MozemPozrietFreeDolarovuReklamuVAktualnyDen());
    // Coins already stand at the largest int, so a plain addition would overflow; the sum has to
    // stop there. Adding INT_MAX to 5 lives tests the same.
    Session().AddCoins(10);
    Session().AddLives(INT_MAX);
    EXPECT_EQ(Session().Coins(), INT_MAX);
    EXPECT_EQ(Session().Lives(), 5);
}

TEST_F(Economy, AdvertsAreRationedByTheUtcDay) {
    // Local time runs five hours ahead, so its midnight falls at 19:00 UTC. The refusals at
    // 23:59:59 UTC prove that the local date plays no part.
    device.clock.utcOffset = 5h;
    Session().SetDatumPozretiaPoslednejReklamy(UtcNow());
    Session().SetDatumPozretiaFreeDolarovejReklamy(UtcNow());
    Session().SetPocetPozretychReklamZaAktualnyDen(49);
    EXPECT_TRUE(Session().MozemEstePozrietReklamuVAktualnyDen());
    // The daily limit is 50: after 49 one more is allowed, after 50 none.
    Session().SetPocetPozretychReklamZaAktualnyDen(50);

    Restart();
    device.clock.SetNow(midnight + 24h - 1s);
    EXPECT_FALSE(Session().MozemEstePozrietReklamuVAktualnyDen());
    EXPECT_FALSE(Session().MozemPozrietFreeDolarovuReklamuVAktualnyDen());

    device.clock.SetNow(midnight + 24h);
    EXPECT_TRUE(Session().MozemEstePozrietReklamuVAktualnyDen());
    EXPECT_TRUE(Session().MozemPozrietFreeDolarovuReklamuVAktualnyDen());
    // The new day also puts the saved count back to 0.
    EXPECT_EQ(saved.Value("pocetPozretychReklamZaAktualnyDen"), "0");
}

struct LifeRefill : StoresFixture {
    static bool Running() { return SessionLifeRefiller::Instance().IsLifeRefillRunning(); }

    void ComeBack(const char* lives, const char* nextRefill, UtcTime now) {
        saved.SetValue("lives", lives);
        saved.SetValue("nextLifeRefill", nextRefill);
        // The clock is moved before the restart, so the game wakes up to find the absence already
        // past.
        device.clock.SetNow(now);
        Restart();
    }
};

TEST_F(LifeRefill, TheFirstLifeLostStartsTheClockAndLaterOnesDoNotMoveIt) {
    EXPECT_FALSE(Running());
    Session().AddLives(-1);
    Wait(10min);
    Session().AddLives(-1);
    // The first loss at 12:00:00 set the time 1199 seconds ahead, to 12:19:59, and the second loss
    // ten minutes later leaves it there.
    EXPECT_EQ(saved.Value("nextLifeRefill"), "100626121959");

    Wait(9min + 58s);
    EXPECT_EQ(Session().Lives(), 3);
    Wait(2s);
    EXPECT_EQ(Session().Lives(), 4);
    // The next life is counted from the moment the last one was due, not from the frame that
    // noticed it: 12:19:59 plus 1199 seconds is 12:39:58.
    EXPECT_EQ(saved.Value("nextLifeRefill"), "100626123958");
    Wait(20min);
    EXPECT_EQ(saved.Value("lives"), "5");
    EXPECT_FALSE(Running());

    Session().SetMaxLives(6);
    EXPECT_EQ(Session().NextLifeRefill(), UtcNow() + 1199s);
    EXPECT_TRUE(Running());
}

TEST_F(LifeRefill, LivesCatchUpInTheFirstFrameAfterAnAbsence) {
    // Lives fall due at 10:00:00, 10:19:59 and 10:39:58, which takes 2 to 5. The next time is
    // still moved on to 10:59:57, although nothing is left to refill.
    ComeBack("2", "100626100000", midnight + 10h + 45min);
    EXPECT_EQ(Session().Lives(), 5);
    EXPECT_EQ(saved.Value("nextLifeRefill"), "100626105957");
    EXPECT_FALSE(Running());

    // Two lives are due by 10:25. By 10:55 only the one from 10:39:58 has been added.
    ComeBack("0", "100626100000", midnight + 10h + 25min);
    EXPECT_EQ(Session().Lives(), 2);
    GoToBackground();
    Wait(30min);
    ReturnToForeground();
    Wait(1s);
    EXPECT_EQ(Session().Lives(), 3);
    EXPECT_TRUE(Running());
}

TEST_F(LifeRefill, MillionsOfOwedLivesDoNotFreezeTheGame) {
    saved.SetValue("maxLives", "2147483647");
    // Year 30 reads as 1930, so at 1199 seconds a life about 2.5 million are owed. They must be
    // handed out in portions, or one frame would have to work through them all.
    ComeBack("0", "010130000000", midnight);
    EXPECT_THAT(Session().Lives(), AllOf(Gt(0), Lt(1000)));
}

TEST_F(LifeRefill, AFailedWriteIsAnErrorAndLeavesNoRefillMarkedAsRunning) {
    Session().AddLives(-1);
    const auto lock = saved.Lock(SavedGame::Player);
    // The refill's error comes out of Wait, and the refill must not stay marked as running after
    // it.
    EXPECT_THAT([this] { Wait(20min); }, FailsNaming(SavedGame::Player));
    EXPECT_FALSE(Running());
}

} // namespace
} // namespace quorvex
