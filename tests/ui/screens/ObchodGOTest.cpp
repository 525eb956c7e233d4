/*
 * Plays the shop through a scripted player and checks the lives, coins, dollars, offers, reports
 * and windows that result. Lives and dollars are written into the save first, and the game is
 * started afterwards so that it takes them up. Time is moved by setting the fake clock or by
 * letting the player wait. Reading the reports also empties them, so an expectation on them covers
 * what happened since the last reading; Enter discards those of the way into the shop.
 */
#include "ui/screens/ObchodGO.h"

#include "core/UITextManager.h"
#include "persistence/SessionManager.h"
#include "platform/Unicode.h"
#include "support/PlayingSmallBanks.h"

namespace quorvex {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

struct Shop : PlayingSmallBanks {
    void SaveLives(int lives) {
        player.Save().SetValue("lives", std::to_string(lives));
        player.Save().SetValue("nextLifeRefill", "100626122000");
    }
    /// Starts the game afresh.
    void Enter() {
        Restart();
        player.Tap("menu/shop");
        Reported();
    }
    void WatchFor(const std::string& item, bool watched = true) {
        player.Tap(item + "/buy");
        player.FinishAdvert(watched);
    }

    /// The items that are not grey.
    static std::vector<std::string> OnOffer() {
        std::vector<std::string> items;
        // The tests compare with ElementsAre, so their lists have to follow this order.
        for (const std::string item : {"coinsItem", "lifeItem", "dollarItem", "lifeSlot"})
            if (eyes::ImageOf(item + "/buy").colour != GV::SivaFarba)
                items.push_back(item);
        return items;
    }
    static std::string Status() { return eyes::Read("shop/advertStatus"); }
};

TEST_F(Shop, EachAdvertPaysItsOwnRewardAndASkippedOneNothing) {
    SaveLives(4);
    Enter();
    // The skipped round comes first, so the checks at the head of the second round prove that
    // three skipped adverts changed neither the amounts nor the offer.
    for (const bool watched : {false, true}) {
        EXPECT_EQ(player.Hud(), (Hud{.lives = 4, .coins = 150, .dollars = 15}));
        EXPECT_THAT(OnOffer(), SizeIs(4));
        for (const char* item : {"coinsItem", "lifeItem", "dollarItem"})
            WatchFor(item, watched);
    }

    // Five lives are the full count here and the free dollar comes once a day, so both items turn
    // grey. The slot costs ten dollars, and 16 keep it on offer.
    EXPECT_EQ(player.Hud(), (Hud{.lives = 5, .coins = 160, .dollars = 16}));
    EXPECT_THAT(OnOffer(), ElementsAre("coinsItem", "lifeSlot"));
    EXPECT_THAT(Reported(), ElementsAre("ad_watch_fail ad_location=3", "ad_watch_fail ad_location=4",
                                        "ad_watch_fail ad_location=2", "ad_watch_succ ad_location=3",
                                        "ad_watch_succ ad_location=4", "ad_watch_succ ad_location=2"));
}

TEST_F(Shop, TheFreeDollarComesBackAtMidnightUtc) {
    device.clock.utcOffset = 2h;
    Enter();
    WatchFor("dollarItem");

    // The two steps add up to twelve hours, with UTC midnight between the two checks. A day
    // counted in local time would turn two hours away from it, and one of the expectations would
    // fail.
    device.clock.SetNow(device.clock.Now() + 11h + 58min);
    Enter();
    EXPECT_THAT(OnOffer(), Not(Contains("dollarItem")));
    device.clock.SetNow(device.clock.Now() + 2min);
    Enter();
    EXPECT_THAT(OnOffer(), Contains("dollarItem"));
}

TEST_F(Shop, TheFreeDollarIsAskedForAgainWhenTheAdvertPays) {
    Enter();
    WatchFor("dollarItem");
    device.clock.SetNow(device.clock.Now() + 24h);
    Enter();
    player.Tap("dollarItem/buy");
    // The button was pressed while a dollar was due, so a check at the press alone would pay a
    // second one for the first dollar's day.
    device.clock.SetNow(device.clock.Now() - 24h);
    player.FinishAdvert();
    EXPECT_EQ(player.Hud().dollars, 16) << "the date was put back onto the last dollar's day";

    device.clock.SetNow(device.clock.Now() + 24h);
    Enter();
    WatchFor("dollarItem");
    Enter();
    EXPECT_EQ(player.Hud().dollars, 17);
    EXPECT_THAT(OnOffer(), Not(Contains("dollarItem")));

    // Begun before midnight, it pays that day's dollar.
    const UtcTime midnight = std::chrono::floor<std::chrono::days>(device.clock.Now()) + 48h;
    // With the clock on day 2, the sum above gives the start of day 4, so an hour earlier is day
    // 3, whose dollar is still untaken. The restart is kept well clear of midnight; the advert
    // then runs across it.
    device.clock.SetNow(midnight - 1h);
    Enter();
    device.clock.SetNow(midnight - 2s);
    WatchFor("dollarItem");
    EXPECT_GT(UtcNow(), midnight);
    EXPECT_EQ(player.Hud().dollars, 18);
}

TEST_F(Shop, TenDollarsBuyRoomForALifeThatTimeThenFills) {
    player.Save().SetValue("dollars", "9");
    Enter();
    // Nine dollars are one short, so this tap buys nothing. The free dollar then makes ten.
    player.Tap("lifeSlot/buy");
    EXPECT_THAT(OnOffer(), ElementsAre("coinsItem", "dollarItem"));
    WatchFor("dollarItem");
    EXPECT_THAT(OnOffer(), ElementsAre("coinsItem", "lifeSlot"));

    player.Tap("lifeSlot/buy");
    // The slot adds room but no life: still five, now of six, so the life item is on offer again.
    EXPECT_EQ(player.Hud(), (Hud{.lives = 5, .coins = 150, .dollars = 0}));
    EXPECT_THAT(OnOffer(), ElementsAre("coinsItem", "lifeItem"));
    player.Wait(19min);
    EXPECT_EQ(player.Hud().lives, 5);
    player.Wait(2min);
    EXPECT_EQ(player.Hud().lives, 6);
    EXPECT_THAT(OnOffer(), ElementsAre("coinsItem"));
}

TEST_F(Shop, ALifeFromAnAdvertEndsTheRefillSoTheNextLossWaitsTheWholeTime) {
    SaveLives(4);
    Enter();
    player.Wait(10min);
    WatchFor("lifeItem");
    EXPECT_EQ(player.Hud().lives, 5);

    // The old countdown ended when the advert filled the lives. This loss has to start a new one
    // of 1199 s, not resume what was left after the ten minutes.
    Session().AddLives(-1);
    const UtcTime due = UtcNow() + 1199s;
    EXPECT_EQ(Session().NextLifeRefill(), due);
    player.Wait(100ms);
    // 1199 s less 0.1 s leaves 1198.9 s, shown without the fraction as 19:58.
    EXPECT_EQ(eyes::Read("hud/refill"), "19:58");
    player.Wait(due - UtcNow() - 1s);
    EXPECT_EQ(player.Hud().lives, 4);
    player.Wait(1s);
    EXPECT_EQ(player.Hud().lives, 5);
}

TEST_F(Shop, TheStatusLineTellsWhyTheAdvertsAreGrey) {
    // With one advert allowed, watching the one for coins greys the other advert items too. The
    // slot is paid in dollars and stays.
    device.remoteSettings.values["MaxDailyAdsPerPerson"] = std::int64_t{1};
    Enter();
    EXPECT_EQ(Status(), "");
    WatchFor("coinsItem");
    EXPECT_EQ(Status(), unicode::ToUpper(Texts().vycerpaneReklamyNaDanyDenOznam));
    EXPECT_THAT(OnOffer(), ElementsAre("lifeSlot"));

    device.adverts.ready = false;
    Enter();
    EXPECT_EQ(Status(), unicode::ToUpper(Texts().reklamaSaNacitavaOznam));
}

TEST_F(Shop, AnItemThatStoppedBeingAvailableUnnoticedDoesNothing) {
    Enter();
    // The shop was entered while adverts were ready, so the tap itself has to check again.
    device.adverts.ready = false;
    Heard();
    player.Tap("coinsItem/buy");
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_THAT(Reported(), IsEmpty());
}

TEST_F(Shop, OpenedFromTheBoardItReturnsThereAndNextTimeToTheMenu) {
    SaveLives(0);
    Restart();
    player.OpenField(1);
    player.Reply(true);
    EXPECT_THAT(Reported(), ElementsAre(R"(store_gameplay_screen_open place="basic_pole")"));
    // Going one screen deeper must not lose the way back: the first Back leads to the shop, the
    // second to the board.
    player.Tap("shop/enter");
    player.Back();
    player.Back();
    EXPECT_THAT(Windows(), IsEmpty());
    EXPECT_FALSE(eyes::TryFind("main/background"));

    // Leaves the board for the menu. The shop opened from here must not return to the board again.
    player.Back();
    player.Tap("menu/shop");
    player.Back();
    EXPECT_THAT(Windows(), ElementsAre("menu"));
    EXPECT_TRUE(eyes::Sees("menu/play") && eyes::Sees("achievementsButton/trophy"));
}

TEST_F(Shop, OpenedFromTheBlockSummaryItReturnsThereWithALifeForThePuzzle) {
    SaveLives(0);
    SaveBonusResults(1, 30, 20, 12);
    player.StartWithFieldsWon(20);
    player.OpenPulley();
    player.Tap("blockSummary/action");
    player.Reply(false);
    EXPECT_THAT(Windows(), ElementsAre("sumar"));

    player.Tap("blockSummary/action");
    player.Reply(true);
    EXPECT_THAT(Windows(), ElementsAre("obchod"));
    EXPECT_THAT(Reported(), ElementsAre(R"(store_gameplay_screen_open place="travel_sumar")"));
    EXPECT_TRUE(eyes::Sees("hud/lives"));
    WatchFor("lifeItem");
    player.Tap("backButton/back");
    EXPECT_THAT(Windows(), ElementsAre("sumar"));
    EXPECT_FALSE(eyes::Sees("hud/lives"));

    // With a life in hand, the same button asks about the journey instead of offering the shop.
    player.Tap("blockSummary/action");
    EXPECT_THAT(Windows(), ElementsAre("travelQuestion"));
}

} // namespace
} // namespace quorvex
