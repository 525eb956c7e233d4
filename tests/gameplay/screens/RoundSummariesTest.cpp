/*
 * Follows a field's result from the last answer to the coins that reach the balance. Play answers
 * three questions and taps the fourth without waiting; AwaitSummary then stops as soon as the
 * summary exists, so that timings count from there. The coins on the summary are paid in when it
 * closes, and until then a watched advert can double them once.
 */
#include "gameplay/screens/RoundSummaries.h"

#include "core/RemoteConfigManager.h"
#include "core/UITextManager.h"
#include "platform/Unicode.h"
#include "support/Playing.h"
#include "support/Timing.h"

#include <gmock/gmock.h>

namespace quorvex {
namespace {

using testing::ElementsAre;

class FieldSummary : public Playing {
protected:
    /// Plays the first field up to the tap on its last answer.
    void Play(std::initializer_list<Verdict> firstThree, Verdict last) {
        player.OpenField(1);
        player.Answer(firstThree);
        player.TapNow(player.AnswerPath(last == Right));
    }
    void PlayPerfectly() {
        Play({Right, Right, Right}, Right);
        player.Settle();
    }
    void AwaitSummary() {
        player.WaitUntil([] { return eyes::TryFind("fieldResult") != nullptr; });
        device.audio.posted.clear();
    }
};

TEST_F(FieldSummary, APerfectFieldLandsFiveStarsOneByOneAndThenCheers) {
    Play({Right, Right, Right}, Right);
    AwaitSummary();
    // The sounds serve as the sign that a star has landed. The first comes after 1 second and the
    // others 0.3 apart, so the fifth lands at about 2.2 seconds.
    for (std::size_t star = 1; star <= 5; ++star)
        EXPECT_THAT(SecondsUntil(player, [&] { return device.audio.posted.size() >= star; }),
                    About(star == 1 ? 1 : 0.3));
    EXPECT_THAT(SecondsUntilInput(player), About(1));

    EXPECT_THAT(device.audio.posted, testing::Contains("default_select_button").Times(5));
    EXPECT_EQ(device.audio.posted.back(), "special_commercial_after");
    EXPECT_EQ(eyes::Read("fieldResult/coins"), "5");
    EXPECT_EQ(eyes::ImageOf("fieldResult/dash").colour.a, 255);
}

TEST_F(FieldSummary, ALossAfterAWinShowsNothingOfTheWin) {
    // The win fills the summary first, so that stars, ribbon and dash are there to be left behind
    // if the loss did not reset them.
    player.WinField(1);
    player.OpenField(2);
    player.Answer({Wrong, Right, Wrong});
    player.TapNow(player.AnswerPath(false));
    AwaitSummary();
    EXPECT_THAT(SecondsUntilInput(player), About(0.7 + 0.3 + 1));

    EXPECT_THAT(device.audio.posted, ElementsAre("default_select_button", "special_lose_positive"));
    EXPECT_EQ(eyes::ImageOf("fieldResult/ribbon").colour, GV::CervenaFarbaStuha);
    EXPECT_EQ(eyes::ImageOf("fieldResult/dash").colour.a, 0);
    EXPECT_EQ(eyes::ImageOf("fieldResult/star").colour.a, 0);
    EXPECT_EQ(eyes::Read("fieldResult/coins"), "1");
    const auto& texts = Texts().basicQuestionSumarneTexty;
    // The texts are grouped by the number of right answers, here one, and any text of that group
    // may be shown.
    const auto forOne = std::ranges::find(texts, 1, &UILanguageBasicQuestionSumarTexty::pocetUspesnychOdpovedi);
    EXPECT_THAT(forOne->kratkeTexty, testing::Contains(eyes::Read("fieldResult/title")));
    EXPECT_THAT(forOne->dlheTexty, testing::Contains(eyes::Read("fieldResult/encouragement")));

    player.TapNow("fieldResult/next");
    EXPECT_THAT(SecondsUntilInput(player), About(0.7));
}

TEST_F(FieldSummary, OnlyAWatchedAdvertDoublesTheCoinsAndOnlyOnce) {
    PlayPerfectly();
    player.Tap("fieldResult/double");
    // An advert broken off leaves the coins alone and the offer open, so the next tap can still
    // double them.
    player.FinishAdvert(false);
    EXPECT_EQ(eyes::Read("fieldResult/coins"), "5");

    player.Tap("fieldResult/double");
    player.FinishAdvert();
    player.Tap("fieldResult/double");
    EXPECT_FALSE(device.adverts.showing);
    EXPECT_EQ(eyes::Read("fieldResult/coins"), "10");
    // The balance stays at 150 while the summary is open; closing it adds the doubled 10.
    EXPECT_EQ(player.Hud().coins, 150);

    player.CloseSummary();
    EXPECT_EQ(player.Hud().coins, 160);
    player.OpenField(2);
    player.Answer({Right, Right, Right, Wrong});
    player.Tap("fieldResult/double");
    EXPECT_TRUE(device.adverts.showing);
}

TEST_F(FieldSummary, AnAdvertThatPaysLateDoublesTheCoinsOnceAndOnlyWhileTheSummaryIsOpen) {
    // Each advert here leaves the screen without a word, and pays a moment later.
    const auto leave = [&] { device.adverts.showing = false; };
    // The payment is queued as a window notice and delivered by the frame that follows, when the
    // advert has already gone.
    const auto pay = [&] {
        device.window.notices.emplace_back([&] { device.adverts.Finish(true); });
        player.Frame();
    };
    PlayPerfectly();
    player.Tap("fieldResult/double");
    leave();
    player.Tap("fieldResult/double");
    leave();
    // Two payments arrive, one for each tap, but 5 coins become 10 and no more.
    pay();
    pay();
    EXPECT_EQ(eyes::Read("fieldResult/coins"), "10");
    player.CloseSummary();
    EXPECT_EQ(player.Hud().coins, 160);

    player.OpenField(2);
    player.Answer({Right, Right, Right, Right});
    player.Tap("fieldResult/double");
    leave();
    // It pays while the summary is closing, and the field's 5 coins come undoubled.
    player.TapNow("fieldResult/next");
    pay();
    player.Settle();
    EXPECT_EQ(player.Hud().coins, 165);
    // The restart shows that the save agrees with the balance: 160 + 5 = 165, with nothing added
    // by the late payment.
    Restart();
    EXPECT_EQ(player.Hud().coins, 165);
}

TEST_F(FieldSummary, ItSaysWhyThereIsNoAdvert) {
    device.remoteSettings.values["MaxDailyAdsPerPerson"] = std::int64_t{0};
    // The game is already running, so Init has to be called again for the changed setting to
    // count.
    RemoteConfigManager::Instance().Init();
    for (const bool ready : {false, true}) {
        // With no advert loaded the loading notice is shown even though the daily limit is zero;
        // the notice about the limit appears once an advert is ready.
        device.adverts.ready = ready;
        Play({Right, Right, Wrong}, Wrong);
        player.Settle();

        EXPECT_FALSE(eyes::TryFind("fieldResult/double"));
        EXPECT_EQ(eyes::Read("fieldResult/advertStatus"),
                  unicode::ToUpper(ready ? Texts().vycerpaneReklamyNaDanyDenOznam : Texts().reklamaSaNacitavaOznam));
        player.CloseSummary();
    }
}

TEST_F(FieldSummary, ItPaysOnceHoweverHardItIsClosed) {
    PlayPerfectly();
    player.Hammer("fieldResult/next", 2s);
    // Leaves time for a second payment to show, had a later tap caused one: 150 + 5 = 155.
    player.Wait(5s);

    EXPECT_EQ(player.Hud().coins, 155);
}

} // namespace
} // namespace quorvex
