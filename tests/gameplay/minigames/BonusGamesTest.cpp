/*
 * Plays the three games of a bonus level, multiple choice, true or false and memory, and checks
 * their summaries, saved bests, hint prices and reports. The fixture opens the bonus window, so a
 * test starts a game from there and returns there when it closes the summary. A shared counter
 * goes up at the end of a game of any kind; tests read it with std::exchange, which also resets it
 * for the next round. The memory tests add the timing of the clock against the motion of the
 * cards.
 */
#include "gameplay/minigames/MiniGamesManager.h"
#include "gameplay/screens/TimeCounter.h"
#include "support/PlayingSmallBanks.h"

#include <algorithm>

namespace quorvex {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::StartsWith;
using testing::UnorderedElementsAre;

struct BonusGames : PlayingSmallBanks {
    // The sizes of the question banks set the totals in the summaries. Twelve pairs are as many as
    // a memory game deals; a derived fixture passes more.
    explicit BonusGames(int pairs = 12) : PlayingSmallBanks({.choices = 4, .statements = 4, .pairs = pairs}) {}

    void SetUp() override {
        player.StartWithFieldsWon(4);
        player.OpenBonus(1);
        for (auto* ended : {&Hub().OnSpecialBasicQuestionsGameEnd, &Hub().OnSpecialTFQuestionsGameEnd,
                            &Hub().OnSpecialPexesoQuestionsGameEnd})
            subscriptions.Add(*ended, [this](const GameResult&) { ++endings; });
    }

    void Match(int pairs) {
        while (pairs-- > 0)
            player.TurnCards(true);
    }
    void AwaitSummary() {
        // Two minutes exceed the memory game's 91 seconds, so the wait also covers a game that
        // ends by its clock. A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(player.WaitUntil([&] { return eyes::TryFind("bonusResult") && player.TakesInput(); }, 2min));
    }

    /// The answers, their share and the stars.
    static std::string Summary() {
        // A star counts as lit only if it is live and fully opaque, so this is meant to be read
        // once the summary has stopped moving.
        const auto isLitStar = [](const Image* image) {
            return image->picture == "ui/star" && image->IsLive() && image->colour.a == 255;
        };
        const auto stars = std::ranges::count_if(eyes::Find("bonusResult").GetInChildren<Image>(), isLitStar);
        return fmt::format("{} {} {}", eyes::Read("bonusResult/answers"), eyes::Read("bonusResult/percent"),
                           std::string(stars, '*'));
    }
    static bool SummaryIsAWin() { return eyes::ImageOf("bonusResult/ribbon").colour == GV::ZelenaFarbaStuha; }
    // Throws if no counter is live, so call it only while a timed game is on the screen.
    static Seconds TimeLeft() { return eyes::AllLive<TimeCounter>().at(0)->Left(); }
    /// How many of the memory game's twelve cards show their faces.
    static int CardsFaceUp() {
        int faceUp = 0;
        for (int i = 0; i < 12; ++i) {
            const std::string lane = fmt::format("memory/card{}", i);
            // The card is the lane's first child and its name is looked up, since the path to its
            // front runs through that name.
            faceUp += eyes::Sees(fmt::format("{}/{}/front", lane, eyes::Find(lane).Children().front()->name)) ? 1 : 0;
        }
        return faceUp;
    }

    int endings = 0;
    // Declared after the counter that its callbacks change, so it is destroyed first.
    Subscriptions subscriptions;
};

TEST(BonusScoring, StarsFollowTheShareOfRightAnswersRoundedHalfUp) {
    const std::vector<std::array<int, 4>> cases{
        // Right, wrong, per cent, stars. A game without answers is worth nothing; halves round up.
        {0, 0, 0, 0},    {1, 7, 13, 0},   {9, 41, 18, 0}, {19, 81, 19, 1}, {9, 16, 36, 1},
        {37, 63, 37, 2}, {27, 23, 54, 2}, {11, 9, 55, 3}, {18, 7, 72, 3},  {29, 11, 73, 4},
        {27, 3, 90, 4},  {10, 1, 91, 5},  {11, 1, 92, 5}, {12, 0, 100, 5},
    };
    // The cases sit on both sides of each step: 18 and 19, 36 and 37, 54 and 55, 72 and 73, 90 and
    // 91 per cent. Rounding can decide a star: 29 of 40 is 72.5, becomes 73 and earns the fourth.
    for (const auto& [right, wrong, percent, stars] : cases) {
        EXPECT_EQ(MiniGamesManager::SuccessRate({right, wrong}), percent);
        EXPECT_EQ(MiniGamesManager::VypocitajPocetHviezd(percent), stars) << percent;
    }
}

TEST_F(BonusGames, MultipleChoiceAsksEachQuestionOnceAndCostsNoLives) {
    player.StartBonusGame("game-choice");
    std::vector<std::string> asked;
    for (const Verdict verdict : {Right, Wrong, Timeout, Right}) {
        asked.push_back(player.Question());
        EXPECT_EQ(eyes::Read("choice/progress"), fmt::format("{}/4", asked.size()));
        EXPECT_EQ(player.Hud().lives, 5);
        player.Answer({verdict});
    }

    // The bank holds exactly as many questions as the game asks, so each must come up once, in
    // whatever order.
    EXPECT_THAT(asked, UnorderedElementsAre("en bonus-choice 101", "en bonus-choice 102", "en bonus-choice 103",
                                            "en bonus-choice 104"));
    EXPECT_EQ(Summary(), "2/4 50% **");
    EXPECT_FALSE(SummaryIsAWin());
    // Each dot stands for any one character, which lets the ids come in any order; the "c" marks
    // the right answers, here the first and the last.
    EXPECT_THAT(Reported(), ElementsAre(MatchesRegex(R"(special_basic_minigame a="10.c,10.,10.,10.c" .* h="")")));
    player.CloseSummary();
    EXPECT_THAT(Windows(), ElementsAre("bonus"));
    EXPECT_EQ(eyes::Read("game-choice/count"), "2/30");
}

TEST_F(BonusGames, TrueOrFalseKeepsTheBestOfSeveralPlays) {
    player.StartBonusGame("game-true-false");
    player.Answer({Right, Right, Timeout, Right});
    EXPECT_EQ(Summary(), "3/4 75% ****");
    EXPECT_TRUE(SummaryIsAWin());
    EXPECT_THAT(Reported(), ElementsAre(MatchesRegex(R"(special_tf_minigame a="10.c,10.c,10.,10.c" .*)")));
    player.CloseSummary();

    player.StartBonusGame("game-true-false");
    player.Answer({Wrong, Wrong, Right, Wrong});
    EXPECT_EQ(Summary(), "1/4 25% *");
    player.CloseSummary();
    // The second play got 1 right, but the row keeps the 3 of the first.
    EXPECT_THAT(player.Save().Table("SPECIAL"), ElementsAre("1|0|3|0"));
    EXPECT_EQ(player.Save().Value("lives"), "5");
}

TEST_F(BonusGames, HintsCostTheBonusPrices) {
    player.StartBonusGame("game-choice");
    player.Tap("bombHint/bomb");
    EXPECT_EQ(player.Hud().coins, 130);
    player.Tap("hourglassHint/hourglass");
    EXPECT_EQ(player.Hud().coins, 110);
    player.Back();

    // Leaving the first game refunds nothing, so this one begins at 110 coins; its two hints
    // together cost 60.
    player.StartBonusGame("game-true-false");
    player.Tap("hourglassHint/hourglass");
    player.Tap("brainHint/brain");
    EXPECT_EQ(player.Hud().coins, 50);
    // Three answers finish the game because the brain hint has already answered the first question
    // rightly, which is also the 1 in 1/4.
    player.Answer({Wrong, Wrong, Wrong});
    EXPECT_EQ(Summary(), "1/4 25% *");
    EXPECT_THAT(Reported(), ElementsAre(EndsWith(R"(h="C_1:1;M_1:1")")));
}

TEST_F(BonusGames, AHintButtonHiddenWhileItRestsIsOnOfferInTheNextGame) {
    // Only a field, left for the background, takes the screen away in less than the button's second.
    player.Back();
    player.OpenField(5);
    player.Tap("hourglassHint/hourglass");
    player.GoToBackground();
    player.ReturnToForeground();
    player.Settle();

    player.OpenBonus(1);
    player.StartBonusGame("game-choice");
    player.Tap("hourglassHint/hourglass");
    // The field's hourglass costs 10 and the bonus game's 20, leaving 120. A button still resting
    // from the field would not have taken the second payment.
    EXPECT_EQ(player.Hud().coins, 150 - 10 - 20);
}

TEST_F(BonusGames, TheBackKeyAndTheBackgroundLeaveEachGameWithoutATrace) {
    const Action goAway = [&] {
        player.GoToBackground();
        player.ReturnToForeground();
    };
    for (const std::string game : {"game-choice", "game-true-false", "game-pairs"}) {
        // The first lambda is wrapped in Action so that both list entries have one type.
        for (const Action& leave : {Action([&] { player.BackNow(); }), goAway}) {
            SCOPED_TRACE(game);
            player.StartBonusGame(game);
            game == "game-pairs" ? Match(1) : player.Answer({Right});
            leave();
            // A second try comes while the game is already leaving, and the wait outlasts any of its clocks.
            leave();
            player.Wait(2min);

            // Exactly one ending, although leaving was tried twice.
            EXPECT_EQ(std::exchange(endings, 0), 1);
            EXPECT_THAT(Windows(), ElementsAre("bonus"));
            EXPECT_TRUE(eyes::Sees("bonus/skip"));
            EXPECT_TRUE(player.TakesInput());
        }
    }
    EXPECT_EQ(eyes::Read("bonus/total"), "0");
    EXPECT_THAT(Reported(), IsEmpty());
}

TEST_F(BonusGames, NeitherLeavesAGameWhileItsVerdictIsShown) {
    for (const std::string game : {"game-choice", "game-true-false", "game-pairs"}) {
        player.StartBonusGame(game);
        if (game == "game-pairs") {
            const auto [first, second] = Player::TwoCards(true);
            player.Tap(first);
            // TapNow returns while the verdict on the pair is still showing, which is the moment
            // under test; the first card can be tapped at leisure.
            player.TapNow(second);
        } else {
            player.TapNow(player.AnswerPath(true));
        }
        player.BackNow();
        player.GoToBackground();
        player.ReturnToForeground();
        player.Settle();

        // No ending yet: both attempts fell within the verdict. Once it has passed, the back key
        // works again and gives the one ending below.
        EXPECT_EQ(std::exchange(endings, 0), 0) << game;
        player.Back();
        EXPECT_EQ(std::exchange(endings, 0), 1) << game;
    }
}

TEST_F(BonusGames, MemoryDealsTwoHalvesUnderOneClockAndMissesCostOnlyTime) {
    player.StartBonusGame("game-pairs");
    EXPECT_NEAR(TimeLeft().count(), 91, 0.1);
    const auto [first, second] = Player::TwoCards(false);
    // Throws away the sounds heard so far, so that the later call returns only those of this try.
    // Tapping the same card twice must add no second click and must not turn it back.
    Heard();
    player.Tap(first);
    player.Tap(first);
    EXPECT_TRUE(eyes::Sees(first + "/front"));
    player.Tap(second);
    EXPECT_THAT(Heard(), ElementsAre("default_menu_click_button", "special_wrong_button"));
    EXPECT_EQ(device.system.vibrations, 1);
    EXPECT_TRUE(eyes::Sees(first + "/back") && eyes::Sees(second + "/back"));

    Match(5);
    const Seconds before = TimeLeft();
    // The sixth match completes the first half and a new one is dealt. Just 0.5 s may leave the
    // clock, so the dealing is not charged to the player.
    Match(1);
    EXPECT_EQ(eyes::Read("memory/progress"), "6/12");
    EXPECT_NEAR((before - TimeLeft()).count(), 0.5, 0.1) << "only the match's own motion counts";

    Match(6);
    EXPECT_EQ(Summary(), "12/12 100% *****");
    // Thirteen tries: the twelve matches and the one miss at the start.
    EXPECT_THAT(Reported(), ElementsAre(AllOf(StartsWith("special_pex_minigame"), HasSubstr(R"(not="13")"))));
    EXPECT_THAT(player.Save().Table("SPECIAL"), ElementsAre("1|0|0|12"));
}

TEST_F(BonusGames, ACardLeftTurnedIsForgottenByTheNextMemoryGame) {
    player.StartBonusGame("game-pairs");
    player.Tap(Player::TwoCards(true).first);
    player.Back();

    player.StartBonusGame("game-pairs");
    Heard();
    // If the turned card were remembered, the first tap here would already be compared with it,
    // and the sounds would differ from one click and one match.
    Match(1);
    EXPECT_THAT(Heard(), ElementsAre("default_menu_click_button", "special_right_button"));
}

TEST_F(BonusGames, MemoryEndsOnceWhereverItsTimeRunsOutAroundATry) {
    struct Case {
        int matches;
        Verdict last;
        Seconds left;
        const char* summary;
        int faceUp;
    };
    // The last try is made with so much time left that the clock runs out during its verdict, which moves for 0.45 s
    // after a match and 0.7 s after a miss, or after it with no card turned. Either way the try counts and the game
    // ends once. A sixth pair at the clock's end deals no second half: its cards still lie face up as the game ends.
    int faceUp = -1;
    // Counts the cards inside the callback because they have to be seen at the moment the game
    // ends, before the summary replaces them.
    subscriptions.Add(Hub().OnSpecialPexesoQuestionsGameEnd, [&](const GameResult&) { faceUp = CardsFaceUp(); });
    for (const auto& [matches, last, left, summary, cardsFaceUp] :
         {Case{0, Wrong, 300ms, "0/12 0% ", 0}, Case{0, Wrong, 1s, "0/12 0% ", 0}, Case{0, Right, 300ms, "1/12 8% ", 2},
          Case{0, Right, 1s, "1/12 8% ", 2}, Case{5, Right, 300ms, "6/12 50% **", 12},
          Case{5, Right, 1s, "6/12 50% **", 0}, Case{11, Right, 300ms, "12/12 100% *****", 12},
          Case{11, Right, 1s, "12/12 100% *****", 12}}) {
        SCOPED_TRACE(fmt::format("{} with {} s left", summary, left.count()));
        player.StartBonusGame("game-pairs");
        Match(matches);
        // Lets the clock run down to the chosen rest. With 300 ms it expires during the verdict;
        // with 1 s a match leaves about 0.55 s and a miss about 0.3 s in which no card is turned.
        player.Wait(TimeLeft() - left);
        player.TurnCards(last == Right);
        AwaitSummary();
        // Gives a second ending time to appear before the counter is compared with 1.
        player.Wait(5s);

        EXPECT_EQ(Summary(), summary);
        EXPECT_EQ(std::exchange(endings, 0), 1);
        EXPECT_EQ(faceUp, cardsFaceUp);
        EXPECT_THAT(Windows(), ElementsAre("specialMinihraSumar"));
        player.CloseSummary();
        // The cases only ever do better, so the level keeps each one's result as its best.
        EXPECT_EQ(eyes::Read("game-pairs/count"), fmt::format("{}/12", matches + (last == Right ? 1 : 0)));
    }
}

struct BonusGamesWithSparePairs : BonusGames {
    BonusGamesWithSparePairs() : BonusGames(15) {}
};

TEST_F(BonusGamesWithSparePairs, PairsThatAreNeverDealtCountAsMissed) {
    player.StartBonusGame("game-pairs");
    Match(12);
    // Twelve matches out of fifteen pairs make 80 per cent and four stars, so even a faultless
    // game stays below five here.
    EXPECT_EQ(Summary(), "12/15 80% ****");
}

} // namespace
} // namespace quorvex
