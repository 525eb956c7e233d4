/*
 * Plays basic fields of four questions from small banks and checks what a game leaves behind:
 * lives, coins, dollars, stars, statistics, achievements and the analytics report. The expected
 * numbers build on a new player's 5 lives, 150 coins and 15 dollars. Tests answer with a list of
 * verdicts, close the summary and then read the result from the screen or the save. Some restart
 * the game first, so that the values have to come from the save.
 */
#include "core/GV.h"
#include "core/UITextManager.h"
#include "gameplay/minigames/MiniGamesManager.h"
#include "platform/Unicode.h"
#include "support/PlayingSmallBanks.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace quorvex {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// The first field, with questions that each allow 13 seconds.
class BasicField : public PlayingSmallBanks {
protected:
    /// The fields started, finished, won and lost, and the right and wrong answers. One never counted is 0.
    std::vector<int> Statistics() {
        std::vector<int> values;
        // The leading "0" keeps std::stoi from throwing when a key has no value yet, and does not
        // alter a number: "016" still reads as 16. The key order here is the order the tests list
        // their expectations in.
        for (const char* key : {"pocetZacatychBasicPolicok", "pocetUkoncenychBasicPolicok",
                                "pocetZodpovedanychBasicPolicok", "pocetNezodpovedanychBasicPolicok",
                                "pocetVsetkychUspesnychBasicOdpovedi", "pocetVsetkychNeuspesnychBasicOdpovedi"})
            values.push_back(std::stoi("0" + player.Save().Value(key, "ALTDATA")));
        return values;
    }

    // Returns the first matching event, so a test that finishes several fields would see the
    // earliest report. An empty result means that no field was reported.
    std::string Report() const {
        const auto& events = device.analytics.events;
        const auto found =
            std::ranges::find_if(events, [](auto& event) { return event.starts_with("basic_basic_minigame"); });
        return found == events.end() ? "" : *found;
    }

    /// The achievements in the save, in the order they were earned.
    std::vector<std::string> Unlocked() {
        return player.Save().Rows(SavedGame::Achievements, "SELECT ANAME FROM ADATA");
    }

    // The ribbon exists only within the summary, so ask before CloseSummary.
    static bool IsWon() { return eyes::ImageOf("fieldResult/ribbon").colour == GV::ZelenaFarbaStuha; }

    // The wrong second answer takes the last life while two questions are still to come, so the
    // game cannot simply finish and has to offer a life, provided an advert is ready.
    void RunOutOfLivesOnTheSecondQuestion() {
        player.LoseLivesDownTo(1);
        player.OpenField(1);
        player.Answer({Right, Wrong});
    }
};

TEST_F(BasicField, ThreeRightAnswersWinTheFieldButNoStar) {
    player.OpenField(1);
    player.Answer({Right, Wrong, Right, Right});
    player.CloseSummary();
    Restart();

    // Three right answers bring three coins, 150 to 153, and the wrong one costs a life, 5 to 4.
    // It also costs the gold star.
    EXPECT_EQ(player.Hud(), (Hud{.lives = 4, .coins = 153, .dollars = 16}));
    EXPECT_EQ(player.StarOn(1), Star::Grey);
    EXPECT_TRUE(eyes::Sees("1_trojlevel/2/marker"));
    EXPECT_THAT(Statistics(), ElementsAre(1, 1, 1, 0, 3, 1));
}

TEST_F(BasicField, WonQuestionsAreNotAskedAgain) {
    std::set<std::string> asked;
    for (const int field : {1, 2}) {
        player.OpenField(field);
        for (int number = 1; number <= 4; ++number) {
            EXPECT_EQ(eyes::Read("choice/progress"), fmt::format("{}/4", number));
            asked.insert(player.Question());
            player.Answer({Right});
        }
        player.CloseSummary();
        EXPECT_EQ(player.StarOn(field), Star::Gold);
    }

    // Two fields of four questions give eight different texts; a repeated question would make the
    // set smaller.
    EXPECT_EQ(asked.size(), 8U);
}

TEST_F(BasicField, ALostFieldPaysItsRightAnswersAndLeavesTheBoardAsItWas) {
    player.WinField(1);
    player.OpenField(2);
    player.Answer({Right, Wrong, Timeout, Right});
    EXPECT_FALSE(IsWon());
    EXPECT_THAT(device.audio.posted, Contains("Music_Dynamic=Loose"));
    player.CloseSummary();

    EXPECT_EQ(player.Hud(), (Hud{.lives = 3, .coins = 157, .dollars = 16}));
    // A timeout counts as a wrong answer, both here and in lives: 5 less 2 leaves 3. The right
    // answers are 4 from the won field and 2 from the lost one.
    EXPECT_THAT(Statistics(), ElementsAre(2, 2, 1, 1, 6, 2));
    // The four rows match the questions of the won field; the two answered rightly in the lost
    // field add none.
    EXPECT_EQ(player.Save().Table("BASIC").size(), 4U);
    Restart();
    EXPECT_EQ(player.StarOn(1), Star::Gold);
    EXPECT_EQ(player.StarOn(2), Star::None);
    EXPECT_TRUE(eyes::Sees("1_trojlevel/2/marker"));
}

TEST_F(BasicField, FourWrongAnswersEarnNothingButTheTrollsDollar) {
    player.OpenField(1);
    player.Answer({Wrong, Wrong, Wrong, Wrong});
    EXPECT_FALSE(eyes::TryFind("fieldResult/double"));
    player.CloseSummary();
    EXPECT_EQ(player.Hud(), (Hud{.lives = 1, .coins = 150, .dollars = 16}));

    // Clearing the list leaves only the sounds of reopening the field, where the music has to
    // change back from the losing tune.
    device.audio.posted.clear();
    player.OpenField(1);
    EXPECT_THAT(device.audio.posted, ElementsAre("default_menu_click_button", "Music_Dynamic=Default"));
}

TEST_F(BasicField, TheReportTellsEachQuestionsVerdictTimesAndHints) {
    player.OpenField(1);
    // Strips the fixed start of the question text to leave its id. It has to be called while that
    // question is still on the screen, so the expected string grows step by step before each
    // answer.
    const auto id = [this] { return player.Question().substr(std::strlen("en basic ")); };
    std::string answers = id() + "c,";
    player.Wait(3s);
    player.Answer({Right});
    answers += id() + ',';
    player.Tap("bombHint/bomb");
    player.Tap("hourglassHint/hourglass");
    player.Answer({Timeout});
    answers += id() + "c,";
    // The brain hint answers the question itself, and rightly, which is why no Answer follows and
    // the id gets a "c".
    player.Tap("brainHint/brain");
    answers += id();
    player.Answer({Wrong});

    // The second question took 24 seconds because the hourglass extended it, while its allowed
    // time is still reported as 13. Hints are listed by kind, then question and count: "C_2:1" is
    // one hourglass on question 2.
    EXPECT_EQ(Report(), fmt::format(R"(basic_basic_minigame a="{}" ct="13,13,13,13" nt="4,24,1,1" )"
                                    R"(h="5_2:1;C_2:1;M_3:1" l="")",
                                    answers));
}

TEST_F(BasicField, AnAdvertForALifeLetsTheGameGoOn) {
    RunOutOfLivesOnTheSecondQuestion();
    EXPECT_EQ(eyes::Read("outOfLives/title"), unicode::ToUpper(Texts().extendedPlatbaNadpis));
    // Neither the background nor the back key may close the offer or abandon the game; the steps
    // below need it still open.
    player.GoToBackground();
    player.ReturnToForeground();
    player.Back();
    player.Tap("heartOffer/advert");
    player.FinishAdvert();
    player.Tap("outOfLives/next");

    EXPECT_EQ(eyes::Read("choice/progress"), "3/4");
    player.Answer({Right, Right});
    EXPECT_TRUE(IsWon());
    EXPECT_THAT(Report(), testing::EndsWith(R"(l="O_2:1;F_2:1")"));
}

TEST_F(BasicField, TakingTheCoinsInsteadOfTheLifeEndsTheGame) {
    RunOutOfLivesOnTheSecondQuestion();
    player.Tap("coinOffer/advert");
    player.FinishAdvert();
    player.Tap("outOfLives/next");
    EXPECT_FALSE(IsWon());
    player.CloseSummary();

    // 161 coins are the starting 150, 1 for the right answer and 10 from the advert. The two
    // questions that were not reached appear in no statistic.
    EXPECT_EQ(player.Hud(), (Hud{.lives = 0, .coins = 161, .dollars = 15}));
    EXPECT_THAT(Statistics(), ElementsAre(1, 1, 0, 1, 1, 1));
    EXPECT_THAT(Report(), testing::EndsWith(R"(l="O_2:1;")"));

    player.OpenField(1);
    // With no lives left, the field asks a yes-or-no question instead of starting, and declining
    // leads back to the board.
    EXPECT_EQ(eyes::Read("yesNo/message"), Texts().ziadneZivotyGameplayOznam);
    player.Reply(false);
    EXPECT_THAT(Windows(), IsEmpty());
}

TEST_F(BasicField, WithNoAdvertToOfferTheGameEndsAtOnce) {
    // This has to be set before the last life goes, since the offer is decided at that moment.
    device.adverts.ready = false;
    RunOutOfLivesOnTheSecondQuestion();

    EXPECT_FALSE(eyes::TryFind("outOfLives"));
    EXPECT_FALSE(IsWon());
}

TEST_F(BasicField, LosingTheLastLifeOnTheLastQuestionStillWins) {
    player.LoseLivesDownTo(1);
    player.OpenField(1);
    // Three right answers already suffice, and no question is left for which a new life would be
    // needed.
    player.Answer({Right, Right, Right, Wrong});

    EXPECT_TRUE(IsWon());
}

TEST_F(BasicField, TheTrollsDollarComesAlsoWhenTheFourthWrongAnswerTakesTheLastLife) {
    // Four lives make the fourth wrong answer also the one that takes the last life, so both
    // events fall together.
    player.LoseLivesDownTo(4);
    player.OpenField(1);
    player.Answer({Wrong, Wrong, Wrong, Wrong});
    player.CloseSummary();

    EXPECT_EQ(player.Hud(), (Hud{.lives = 0, .coins = 150, .dollars = 16}));
    EXPECT_THAT(Unlocked(), ElementsAre("Professional Troll"));
}

TEST_F(BasicField, TheFieldWhoseAnswersReachTwentyRightEarnsItsMedalAtItsOwnEnd) {
    // The engine is stopped before the save is edited, and Restart makes the game read the new
    // value. The stored 16 and four right answers reach 20.
    player.StopEngine();
    player.Save().SetValue("pocetVsetkychUspesnychBasicOdpovedi", "16", "ASTDATA");
    Restart();
    player.OpenField(1);
    player.Answer({Right, Right, Right, Right});
    player.CloseSummary();

    EXPECT_THAT(Unlocked(), ElementsAre("Intelligent", "Quorvex Newbie"));
    EXPECT_EQ(player.Hud().dollars, 17);
}

TEST_F(BasicField, OnlyTheBackgroundAbandonsItAndOnlyWhileAQuestionWaits) {
    player.OpenField(1);
    player.Back();
    // The first trip to the background falls within the verdict on this answer and must change
    // nothing; the second comes while a question waits and ends the game.
    player.TapNow(player.AnswerPath(false));
    player.GoToBackground();
    player.ReturnToForeground();
    player.Settle();
    EXPECT_EQ(eyes::Read("choice/progress"), "2/4");

    player.GoToBackground();
    player.ReturnToForeground();
    // A minute outlasts the question's clock, so a timer left running would show up as a window or
    // as a changed count.
    player.Wait(1min);
    EXPECT_THAT(Windows(), IsEmpty());
    EXPECT_TRUE(eyes::Sees("backButton/back"));
    // The life lost to the wrong answer stays lost, yet the abandoned field counts as started and
    // nothing more.
    EXPECT_EQ(player.Hud(), (Hud{.lives = 4, .coins = 150, .dollars = 15}));
    EXPECT_THAT(Statistics(), ElementsAre(1, 0, 0, 0, 0, 0));
    EXPECT_EQ(Report(), "");

    player.WinField(1);
    EXPECT_EQ(player.StarOn(1), Star::Gold);
}

} // namespace
} // namespace quorvex
