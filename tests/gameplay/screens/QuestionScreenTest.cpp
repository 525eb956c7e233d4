/*
 * Watches a question with four answers in play: what a tap shows, sounds and costs, and how the
 * clock and the three paid hints behave. SetUp opens the first field and drops the sounds made so
 * far, so that the lists of sounds belong to the test alone. Colours carry the state: green and
 * red are verdicts, while grey marks a removed answer or a hint that cannot be bought. TapNow and
 * Hammer let a test act and look while the screen is still busy with the last answer.
 */
#include "gameplay/screens/QuestionScreen.h"

#include "core/GV.h"
#include "gameplay/minigames/BasicQuestions.h"
#include "persistence/SessionManager.h"
#include "support/PlayingSmallBanks.h"
#include "support/Timing.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace quorvex {
namespace {

using testing::ElementsAre;

/// The first question of the first field, with 13 seconds on the clock.
class Answering : public PlayingSmallBanks {
protected:
    void SetUp() override {
        player.Start();
        player.OpenField(1);
        device.audio.posted.clear();
    }

    static std::string Tile(int index) { return fmt::format("choice/answer{}", index); }
    static int TilesIn(Colour colour) {
        return static_cast<int>(std::ranges::count(std::array{0, 1, 2, 3}, colour,
                                                   [](int index) { return eyes::ImageOf(Tile(index)).colour; }));
    }
    static std::string Clock() { return eyes::Read("choice/clock"); }
    // The button goes grey for several reasons: too few coins, a bomb already used on this
    // question, or an hourglass bought less than a second ago.
    static bool IsOffered(const std::string& hint) {
        return eyes::ImageOf(fmt::format("{0}Hint/{0}", hint)).colour != GV::SivaFarba;
    }
    void Buy(const std::string& hint) { player.Tap(fmt::format("{0}Hint/{0}", hint)); }
};

TEST_F(Answering, AVerdictShowsSoundsAndMovesBeforeTheNextQuestionComes) {
    const std::string right = player.AnswerPath(true);
    player.TapNow(right);
    EXPECT_EQ(eyes::ImageOf(right).colour, GV::ZelenaFarba);
    EXPECT_EQ(TilesIn(GV::ZakladnaFarba), 3);
    // The three stages add up to 2.85 seconds before taps count again, and by then the next
    // question has its full clock.
    EXPECT_THAT(SecondsUntilInput(player), About(0.45 + 1.2 + 1.2));
    EXPECT_EQ(TilesIn(GV::ZakladnaFarba), 4);
    EXPECT_EQ(Clock(), "0:13");

    const std::string wrong = player.AnswerPath(false);
    player.TapNow(wrong);
    EXPECT_EQ(eyes::ImageOf(wrong).colour, GV::CervenaFarba);
    EXPECT_EQ(eyes::ImageOf(player.AnswerPath(true)).colour, GV::ZelenaFarba);
    // A wrong tap reveals the right answer at once, but the life goes about 0.7 seconds later.
    EXPECT_THAT(SecondsUntil(player, [this] { return player.Hud().lives == 4; }), About(0.7));

    EXPECT_THAT(device.audio.posted, ElementsAre("special_right_button", "special_wrong_button"));
    EXPECT_EQ(device.system.vibrations, 1);
}

TEST_F(Answering, TheRightAnswerAndEveryWrongOneTurnUpOnEveryTile) {
    const BasicQuestion& question = *BasicQuestions::Instance().GetFourBasicQuestions().front();
    std::set<std::pair<int, std::string>> seen;
    // Each showing has the right answer and three of the four wrong ones, so it takes many
    // showings until all 4 * 5 = 20 pairs of tile and text have turned up.
    for (int showing = 0; showing < 80; ++showing) {
        BasicQuestionGO::Instance().DisplayQuestion(question, 10s, 1, 4);
        std::set<std::string> shown;
        for (int index = 0; index < 4; ++index)
            seen.emplace(index, *shown.insert(eyes::Read(Tile(index))).first);
        EXPECT_THAT(shown, testing::AllOf(testing::SizeIs(4), testing::Contains("right")));
    }

    EXPECT_EQ(seen.size(), 4U * 5);
}

TEST_F(Answering, TheClockIsRedForItsLastSixSecondsAndTheTimeHintAddsTen) {
    const auto isRed = [] { return eyes::TextOf("choice/clock").colour == GV::CervenaFarba; };
    EXPECT_THAT(SecondsUntil(player, isRed), About(7));

    // Red starts with 6 seconds left. Half a second later, 5.5 + 10 = 15.5 reads as 0:15; one more
    // second on, 14.5 + 10 = 24.5 reads as 0:24.
    player.Wait(500ms);
    Buy("hourglass");
    EXPECT_EQ(Clock(), "0:15");
    EXPECT_FALSE(isRed());
    EXPECT_THAT(SecondsUntil(player, [] { return IsOffered("hourglass"); }), About(1));
    Buy("hourglass");
    EXPECT_EQ(Clock(), "0:24");
    EXPECT_EQ(player.Hud().coins, 130);
}

TEST_F(Answering, ATimeoutIsTheQuestionsOnlyVerdictWhileItLeaves) {
    const std::string wrong = player.AnswerPath(false);
    EXPECT_THAT(SecondsUntil(player, [this] { return player.Hud().lives == 4; }), About(13));
    // The timeout has already been the verdict, so these taps may neither colour a tile nor take a
    // second life.
    player.Hammer(wrong, 1s);
    EXPECT_EQ(TilesIn(GV::ZakladnaFarba), 4);
    player.Settle();

    EXPECT_EQ(eyes::Read("choice/progress"), "2/4");
    EXPECT_EQ(player.Hud().lives, 4);
    EXPECT_THAT(device.audio.posted, ElementsAre("special_wrong_button"));
    EXPECT_EQ(device.system.vibrations, 1);
}

TEST_F(Answering, BehindTheOfferATimedOutQuestionTakesNoAnswerAndSellsNoHint) {
    player.LoseLivesDownTo(1);
    player.Answer({Timeout});
    ASSERT_TRUE(eyes::Sees("outOfLives/next"));
    // Losing the lives made sounds of its own; with those dropped, anything heard later comes from
    // the taps on the covered buttons.
    device.audio.posted.clear();

    // Straight at the buttons, as if the dialog had let the taps through.
    for (const std::string& path : {player.AnswerPath(true), std::string("bombHint/bomb"),
                                    std::string("hourglassHint/hourglass"), std::string("brainHint/brain")})
        eyes::Find(path).Get<Button>()->OnTap();
    player.Wait(30s);

    EXPECT_THAT(device.audio.posted, testing::IsEmpty());
    EXPECT_EQ(TilesIn(GV::ZakladnaFarba), 4);
    EXPECT_EQ(player.Hud().coins, 150);
    EXPECT_EQ(player.Save().Value("pocetPouzitiHintuMozog", "ALTDATA"), "");
}

TEST_F(Answering, FiftyFiftyTakesTwoWrongAnswersAwayOnceAQuestion) {
    for (int question = 1; question <= 3; ++question) {
        EXPECT_TRUE(IsOffered("bomb"));
        Buy("bomb");
        // Neither a change in the money nor two seconds of waiting may put the used bomb back on
        // offer for this question.
        Session().AddDollars(1);
        player.Wait(2s);
        Buy("bomb");
        // The greyed answers are tapped too; the five lives left at the end show that this costs
        // nothing.
        for (int index = 0; index < 4; ++index)
            if (eyes::ImageOf(Tile(index)).colour == GV::SivaFarba)
                player.Tap(Tile(index));

        EXPECT_EQ(TilesIn(GV::SivaFarba), 2);
        EXPECT_FALSE(IsOffered("bomb"));
        player.Answer({Right});
    }

    EXPECT_THAT(player.Hud(), testing::FieldsAre(5, 120, testing::_));
    EXPECT_EQ(player.Save().Value("pocetPouzitiHintuBomba", "ALTDATA"), "3");
}

TEST_F(Answering, TheBrainAnswersOnceHoweverHardItIsTapped) {
    // The taps go on long after the first purchase, yet 20 coins are taken once and the field
    // moves on by one question.
    player.Hammer("brainHint/brain", 2500ms);
    player.Settle();

    EXPECT_EQ(eyes::Read("choice/progress"), "2/4");
    EXPECT_EQ(player.Hud(), (Hud{.lives = 5, .coins = 130, .dollars = 15}));
    EXPECT_THAT(device.audio.posted, ElementsAre("special_special_ability"));
}

TEST_F(Answering, AHintIsOfferedOnlyWhileTheCoinsCoverItsPrice) {
    EXPECT_EQ(eyes::Read("brainHint/price"), "20");
    Session().SetCoins(19);
    Buy("brain");
    EXPECT_EQ(player.Hud().coins, 19);

    Buy("hourglass");
    // The wait outlasts the hourglass's own pause of one second, so its grey comes from the 9
    // coins left, one short of its price.
    player.Wait(2s);
    EXPECT_FALSE(IsOffered("hourglass") || IsOffered("bomb") || IsOffered("brain"));

    Session().AddCoins(1);
    EXPECT_TRUE(IsOffered("hourglass") && IsOffered("bomb"));
}

} // namespace
} // namespace quorvex
