/*
 * Opens notices, yes or no questions and payment requests over the menu and checks how they queue,
 * count down, close and charge. Tell, Ask and Charge put a dialog up with callbacks made by Note,
 * and the simulated player then answers it. Since the callbacks append to answers, the order and
 * number of its entries show which of them ran, and when. Balances are compared with the starting
 * 5 lives, 150 coins and 15 dollars.
 */
#include "ui/dialogs/NotificationManager.h"

#include "core/SceneManager.h"
#include "core/UITextManager.h"
#include "persistence/SessionManager.h"
#include "platform/Unicode.h"
#include "support/Playing.h"
#include "support/Timing.h"

#include <gmock/gmock.h>

namespace quorvex {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Dialogs over the menu, whose callbacks write down that they ran.
class DialogsOverTheMenu : public Playing {
protected:
    static NotificationManager& Queue() { return NotificationManager::Instance(); }

    // The returned callback writes to this fixture's list when it runs, not when it is made, so it
    // must not outlive the fixture.
    Action Note(std::string line) {
        return [this, line = std::move(line)] { answers.push_back(line); };
    }
    void Tell(const std::string& text, Seconds time = 0s) { Queue().ShowGenericMessageToUser(text, time, Note(text)); }
    void Ask() { Queue().ShowYesNoMessageToUser("well?", Note("yes"), Note("no")); }
    // Unlike Tell and Ask, this waits for the dialog to settle, so that a test can tap or read it
    // straight away.
    void Charge(TypMeny currency, int price, bool orAdvert = true) {
        Queue().ShowPlatbaMessageToUser("pay", currency, price, orAdvert, Note("paid"), Note("unpaid"));
        player.Settle();
    }
    // A button that cannot be used remains on show in another colour, so it is the colour that is
    // tested and not the presence.
    static bool IsOffered(std::string_view button) { return eyes::ImageOf(button).colour != GV::SivaFarba; }

    std::vector<std::string> answers;
};

TEST_F(DialogsOverTheMenu, NoticesComeOneAtATimeWithOneChimeAndALateOneTakesTheFreedPlace) {
    for (const char* text : {"1", "2", "3"})
        Tell(text);
    player.Tap("notice/continue");
    // "2" is already following "1" when "4" is asked for, yet "4" comes before "3", which has been
    // waiting longer. All four notices share a single chime.
    Tell("4");

    EXPECT_THAT(player.ReadNotices(), ElementsAre("2", "4", "3"));
    EXPECT_THAT(answers, ElementsAre("1", "2", "4", "3"));
    EXPECT_THAT(device.audio.posted, testing::Contains("default_select_button").Times(1));
    EXPECT_THAT(SceneManager::Instance().ActiveWindows(), ElementsAre("menu"));
}

TEST_F(DialogsOverTheMenu, ACallbackRunsOnceItsDialogHasLeftAndMayAskForMore) {
    Queue().ShowGenericMessageToUser("first", 0s, [this] { Tell("second"), Ask(); });
    player.Settle();
    player.TapNow("notice/continue");
    // A notice takes 0.8 s to leave. That the question appears only then shows that the callback
    // ran after the exit and not at the tap.
    EXPECT_THAT(SecondsUntil(player, [] { return eyes::TryFind("yesNo") != nullptr; }), About(0.8));

    EXPECT_EQ(eyes::Read("notice/message"), "second");
    EXPECT_THAT(device.audio.posted, testing::Contains("default_select_button").Times(2));
}

TEST_F(DialogsOverTheMenu, ANoticeCountsDownThroughZeroAndClosesEvenUnderAQuestion) {
    Tell("usual");
    Tell("brief", 2900ms);
    Ask();
    // A time of zero stands for the usual 30 s. The second notice, given 2.9 s, starts at "(2)"
    // because the fraction is dropped.
    EXPECT_EQ(eyes::Read("notice/countdown"), "(30)");
    EXPECT_THAT(SecondsUntil(player, [] { return eyes::Read("notice/countdown") == "(0)"; }), About(30));
    // Zero stays up for a second of its own, and the exit then takes 0.8 s before the callback
    // runs.
    EXPECT_THAT(SecondsUntil(player, [this] { return answers.size() == 1; }), About(1 + 0.8));
    EXPECT_EQ(eyes::Read("notice/countdown"), "(2)");
    // The minute lets "brief" run out as well while the question stays open above it, as a
    // question has no countdown.
    player.Wait(1min);

    player.Reply(true);
    EXPECT_THAT(answers, ElementsAre("usual", "brief", "yes"));
}

TEST_F(DialogsOverTheMenu, TheBackKeyClosesNoticesAndSaysNoButLeavesPaymentsAndScreensAlone) {
    player.Tap("menu/shop");
    Charge(TypMeny::Coins, 1);
    Tell("notice");
    Ask();
    player.Settle();
    EXPECT_THAT(SceneManager::Instance().ActiveWindows(),
                ElementsAre("obchod", "modalUserPlatbaOznam", "modalGenericOznam", "modalYesNoOznam"));

    // One press answers both the question and the notice, the notice first. The second press finds
    // only the payment above the shop and changes nothing.
    player.Back();
    EXPECT_THAT(answers, ElementsAre("notice", "no"));
    player.Back();
    EXPECT_THAT(answers, ElementsAre("notice", "no"));
    EXPECT_THAT(SceneManager::Instance().ActiveWindows(), ElementsAre("obchod", "modalUserPlatbaOznam"));
}

TEST_F(DialogsOverTheMenu, ATapOutsideIsSwallowed) {
    Ask();
    // The trophy button lies outside the dialog and would open the achievements screen if the tap
    // got through.
    player.Tap("achievementsButton/trophy");

    EXPECT_THAT(SceneManager::Instance().ActiveWindows(), ElementsAre("menu", "modalYesNoOznam"));
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(DialogsOverTheMenu, EachIsAnsweredOnceAndAPriceTakenOnceHoweverHardItIsTapped) {
    Tell("first");
    Tell("second");
    player.Settle();
    // Leaving and arriving take a notice 0.8 s each, so 1.5 s of tapping ends before the second
    // one has settled. It must still be there to read.
    player.Hammer("notice/continue", 1500ms);
    EXPECT_THAT(player.ReadNotices(), ElementsAre("second"));

    Ask();
    player.Hammer("yesNo/check", 5s);
    Charge(TypMeny::Dollars, 2);
    player.Hammer("payment/pay", 5s);
    player.Wait(2s);

    EXPECT_THAT(answers, ElementsAre("first", "second", "yes", "paid"));
    // However often the button was hit, the price came off once: 15 - 2 = 13 dollars.
    EXPECT_EQ(player.Hud(), (Hud{.lives = 5, .coins = 150, .dollars = 13}));
}

TEST_F(DialogsOverTheMenu, APriceCanBePaidAsSoonAsTheBalanceCoversIt) {
    // The price is one coin above the starting 150, so the first tap on the pay button must do
    // nothing.
    Charge(TypMeny::Coins, 151, false);
    EXPECT_TRUE(eyes::Sees("payment/coin") && !eyes::Sees("payment/dollar") && !eyes::Sees("payment/advert"));
    EXPECT_FALSE(IsOffered("payment/pay"));
    EXPECT_EQ(eyes::TextOf("payment/price").colour, (Colour{255, 255, 255}));
    player.Tap("payment/pay");

    // The open dialog follows the balance: at 151 coins the price turns from white to black and
    // the same button works, leaving 0 coins.
    Session().AddCoins(1);
    EXPECT_EQ(eyes::TextOf("payment/price").colour, (Colour{0, 0, 0}));
    player.Tap("payment/pay");
    EXPECT_THAT(answers, ElementsAre("paid"));
    EXPECT_EQ(player.Hud(), (Hud{.lives = 5, .coins = 0, .dollars = 15}));
}

TEST_F(DialogsOverTheMenu, AWatchedAdvertPaysInPlaceOfThePriceAndASkippedOneRefuses) {
    for (const bool watched : {true, false}) {
        Charge(TypMeny::Dollars, 2);
        player.Tap("payment/advert");
        player.FinishAdvert(watched);
    }
    // The third request is turned down by its own button, which runs the same callback as a
    // skipped advert. None of the three touches the 15 dollars.
    Charge(TypMeny::Dollars, 2);
    player.Tap("payment/refuse");

    EXPECT_THAT(answers, ElementsAre("paid", "unpaid", "unpaid"));
    EXPECT_EQ(player.Hud().dollars, 15);
}

TEST_F(DialogsOverTheMenu, AdvertButtonsWakeWhenAnAdvertHasLoaded) {
    device.adverts.ready = false;
    Charge(TypMeny::Dollars, 2);
    Queue().ShowExtendedPlatbaMessageToUser("", 1, 10, {});
    EXPECT_FALSE(IsOffered("payment/advert") || IsOffered("coinOffer/advert"));
    EXPECT_EQ(eyes::Read("payment/advertStatus"), unicode::ToUpper(Texts().reklamaSaNacitavaOznam));

    device.adverts.ready = true;
    // The dialogs are already open when the advert becomes ready, and this event is what tells
    // them about it.
    device.adverts.mediation.loaded.Raise();
    EXPECT_TRUE(IsOffered("payment/advert") && IsOffered("coinOffer/advert"));
    EXPECT_FALSE(IsOffered("heartOffer/advert")) << "no life is missing";
    EXPECT_EQ(eyes::Read("payment/advertStatus") + eyes::Read("outOfLives/advertStatus"), "");
}

TEST_F(DialogsOverTheMenu, EachOutOfLivesAdvertPaysOnceAShowingAndOnlyIfWatched) {
    player.LoseLivesDownTo(0);
    for (int showing = 0; showing < 2; ++showing) {
        Queue().ShowExtendedPlatbaMessageToUser("", 1, 10, Note("closed"));
        for (const char* advert : {"heartOffer/advert", "coinOffer/advert"}) {
            // The skipped advert comes first: it must pay nothing and leave the button usable for
            // the watched one. After that a third tap may not start another advert in this
            // showing.
            for (const bool watched : {false, true}) {
                player.Tap(advert);
                player.FinishAdvert(watched);
            }
            player.Tap(advert);
            ASSERT_FALSE(device.adverts.showing);
        }
        player.Tap("outOfLives/next");
    }

    EXPECT_THAT(answers, ElementsAre("closed", "closed"));
    // Two showings pay one life and ten coins each, so 0 + 2 lives and 150 + 20 coins. Opening the
    // dialog again has therefore renewed both offers.
    EXPECT_EQ(player.Hud(), (Hud{.lives = 2, .coins = 170, .dollars = 15}));
}

} // namespace
} // namespace quorvex
