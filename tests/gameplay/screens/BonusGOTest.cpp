/*
 * Drives the screen of a bonus level: its lock, the ways to open it, the scores of its three games
 * and the skip that completes it. SetUp opens level 1, so each test begins on the open screen;
 * OpenLevel starts the game over, so that changed settings and saves are read. Tapping a game
 * while the level is locked brings up the payment offer, and paying or watching an advert to the
 * end leads straight into that game.
 */
#include "gameplay/screens/BonusGO.h"

#include "core/UITextManager.h"
#include "platform/Unicode.h"
#include "support/PlayingSmallBanks.h"

namespace quorvex {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::StartsWith;

struct BonusScreen : PlayingSmallBanks {
    void SetUp() override { OpenLevel(); }

    /// Starts the game afresh.
    void OpenLevel(int level = 1) {
        player.StartWithFieldsWon(10);
        player.OpenBonus(level);
    }

    static bool IsLocked() {
        // The two pictures exclude each other, so a screen that shows both or neither fails here,
        // whatever the caller expects.
        EXPECT_NE(eyes::Sees("bonus/lock-closed"), eyes::Sees("bonus/lock-open"));
        return eyes::Sees("bonus/lock-closed");
    }
    static bool LooksComplete() {
        EXPECT_NE(eyes::Sees("bonus/glow"), eyes::Sees("bonus/skip"));
        return eyes::Sees("bonus/glow");
    }
    static std::string Countdown() { return eyes::Read("bonus/lock"); }
    /// Each game's count and share, then the total.
    static std::string Scores() {
        std::string scores;
        for (const std::string game : {"bonus/game-choice", "bonus/game-true-false", "bonus/game-pairs"})
            scores += fmt::format("{} {}, ", eyes::Read(game + "/count"), eyes::Read(game + "/share"));
        return scores + eyes::Read("bonus/total");
    }
    std::string Dollars() { return player.Save().Value("dollars"); }
};

TEST_F(BonusScreen, TwoDollarsOpenOneLevelForAnHourEvenAcrossARestart) {
    EXPECT_TRUE(IsLocked());
    EXPECT_EQ(Countdown(), "0:00:00");
    player.Tap("bonus/game-choice");
    EXPECT_THAT(Heard(), Contains("default_select_button"));
    EXPECT_EQ(eyes::Read("payment/message"), "UNLOCK THIS LEVEL'S THREE GAMES? THEY STAY OPEN FOR\u00a01\u00a0h.");
    player.Tap("payment/pay");
    EXPECT_THAT(Windows(), ElementsAre("specialBasicQuestion"));
    player.Back();
    EXPECT_THAT(Countdown(), StartsWith("0:59:5"));
    player.Tap("bonus/game-pairs");
    EXPECT_THAT(Windows(), ElementsAre("pexesoQuestion"));
    // The second game opened without another payment: 15 - 2 = 13.
    EXPECT_EQ(Dollars(), "13");

    // Each level has a lock of its own, so level 2 is closed while level 1 stays open through the
    // restart.
    OpenLevel(2);
    EXPECT_TRUE(IsLocked());
    player.Back();
    player.OpenBonus(1);
    player.Wait(59min);
    EXPECT_FALSE(IsLocked());
    EXPECT_THAT(Countdown(), StartsWith("0:00:"));
    player.Wait(1min);
    EXPECT_TRUE(IsLocked());
    EXPECT_EQ(Countdown(), "0:00:00");
}

TEST_F(BonusScreen, TheOfferNamesTheTimeThatTheLockWillCountDown) {
    // 5400 seconds are an hour and a half. SetUp has already started the game without this value,
    // hence the second OpenLevel.
    device.remoteSettings.values["UnlockTimeForBonus"] = std::int64_t{5400};
    OpenLevel();
    player.Tap("bonus/game-choice");
    EXPECT_EQ(eyes::Read("payment/message"),
              "UNLOCK THIS LEVEL'S THREE GAMES? THEY STAY OPEN FOR\u00a01\u00a0h 30\u00a0min.");
    player.Tap("payment/pay");
    player.Back();
    EXPECT_THAT(Countdown(), StartsWith("1:29:5"));
}

TEST_F(BonusScreen, AnAdvertOpensItOnlyIfWatchedToTheEnd) {
    player.Tap("bonus/game-true-false");
    // Refusing closes the offer and reports nothing, so the list of reports further down holds
    // just the two adverts.
    player.Tap("payment/refuse");
    player.Tap("bonus/game-true-false");
    player.Tap("payment/advert");
    player.FinishAdvert(false);
    EXPECT_THAT(Windows(), ElementsAre("bonus"));
    EXPECT_TRUE(IsLocked());

    player.Tap("bonus/game-true-false");
    player.Tap("payment/advert");
    player.FinishAdvert();
    EXPECT_THAT(Windows(), ElementsAre("tfQuestion"));
    EXPECT_THAT(Reported(), ElementsAre("ad_watch_fail ad_location=7", "ad_watch_succ ad_location=7"));
    player.Back();
    EXPECT_FALSE(IsLocked());
    EXPECT_EQ(Dollars(), "15");
}

TEST_F(BonusScreen, ALockTimeThatCannotBeReadCountsAsLocked) {
    // The key begins with the level's number. A value that is no time must lock the level rather
    // than open it, and unlocking then writes a proper time over it.
    player.Save().SetValue("1LevelNextLock", "tomorrow");
    OpenLevel();
    EXPECT_TRUE(IsLocked());

    player.StartBonusGame("game-choice");
    EXPECT_THAT(player.Save().Value("1LevelNextLock"), StartsWith("1006261300"));
}

TEST_F(BonusScreen, SkippingCompletesTheLevelForFiveDollarsAndItsAchievementPaysOneBack) {
    OpenLevel(2);
    player.Tap("bonus/skip");
    EXPECT_FALSE(eyes::Sees("payment/advert"));
    player.Tap("payment/pay");

    EXPECT_EQ(Scores(), "30/30 30, 20/20 20, 12/12 50, 100");
    EXPECT_TRUE(LooksComplete());
    // Skipping buys the score and not the time to play, so a complete level can still be locked.
    EXPECT_TRUE(IsLocked());
    // 15 - 5 for the skip + 1 from the achievement = 11.
    EXPECT_EQ(Dollars(), "11");
    EXPECT_THAT(Reported(), ElementsAre(StartsWith("achievement_unlocked"), "bonus_skip bonus_level_id=2"));

    player.Back();
    player.OpenBonus(1);
    EXPECT_EQ(Scores(), "0/30 0, 0/20 0, 0/12 0, 0");
    EXPECT_FALSE(LooksComplete());
    EXPECT_TRUE(eyes::Sees("bonus/token/1"));
    EXPECT_FALSE(eyes::Sees("bonus/token/2"));
}

TEST_F(BonusScreen, ReachingEightyCompletesTheLevelAtOnceAndOnlyOnce) {
    SaveBonusResults(1, 29, 0, 12);
    OpenLevel();
    EXPECT_EQ(Scores(), "29/30 29, 0/20 0, 12/12 50, 79");
    EXPECT_FALSE(LooksComplete());

    // One right answer lifts the total from 79 to 80. The second round has two right and gives 29
    // + 2 + 50 = 81, not 82, so the rounds are not added together.
    for (const Verdict second : {Wrong, Right}) {
        player.StartBonusGame("game-true-false");
        player.Answer({Right, second});
        player.CloseSummary();
        EXPECT_TRUE(LooksComplete());
    }
    EXPECT_EQ(eyes::Read("bonus/total"), "81");
    EXPECT_THAT(player.Save().Table("DIARY"), ElementsAre("1"));
    // The unlock is paid once and the achievement pays once: 15 - 2 + 1 = 14.
    EXPECT_EQ(Dollars(), "14");
}

TEST_F(BonusScreen, EveryWayOutStopsTheAmbienceAndBringsTheMoneyBarBack) {
    for (const Action& leave : std::vector<Action>{[&] { player.Tap("bonus/token"); }, [&] { player.Back(); },
                                                   [&] { player.Tap("backButton/back"); }}) {
        // Reading the sounds empties the list, so the check after leaving sees just the click and
        // the stop.
        EXPECT_THAT(Heard(), IsSupersetOf({"Ambients=london_city", "ambients_start"}));
        EXPECT_THAT(Windows(), ElementsAre("bonus"));
        EXPECT_FALSE(eyes::Sees("hud/coins"));
        leave();
        player.Wait(1s);

        EXPECT_THAT(Heard(), ElementsAre("default_menu_click_button", "ambients_stop"));
        EXPECT_THAT(Windows(), IsEmpty());
        EXPECT_TRUE(eyes::Sees("hud/coins"));
        player.OpenBonus(1);
    }
}

} // namespace
} // namespace quorvex
