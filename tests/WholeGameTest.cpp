/*
 * Plays the shipped game from a first start to its last block by tapping, and then compares the
 * final balances with sums worked out by hand. The test walks the blocks of board.json; PlayBlock
 * wins the fields, completes each bonus level as soon as it opens and ends with the travel puzzle.
 * The fixture gathers the questions and counts the tutorial pages along the way, so the totals at
 * the end depend on every step before them: a field or payment added to the route changes the
 * figures expected there.
 */
#include "support/Auditor.h"
#include "support/Player.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace quorvex {
namespace {

using testing::SizeIs;

/// A new player on the shipped game, with an auditor who checks every balance after every frame.
class WholeGame : public testing::Test {
protected:
    // Done before the test's first start, so the game finds no preferences and shows its tutorial.
    WholeGame() { player.device.preferences.saved.clear(); }

    void ReadTutorial() { tutorialPages += std::ssize(player.ReadNotices()); }

    // The game goes to the background before the clock moves, as it would on a phone. The seed
    // changes too, so the new day does not repeat the random draws of the last.
    void ComeBackTomorrow() {
        player.GoToBackground();
        player.device.clock.start += 24h;
        ++player.device.system.seed;
        player.Start();
    }

    /// Returns the questions that were asked.
    std::vector<std::string> PlayField(int number, const std::vector<Verdict>& verdicts) {
        // Notices are read at three points, since one left open would be in the way of the next
        // tap.
        std::vector<std::string> asked;
        player.OpenField(number);
        ReadTutorial();
        for (const Verdict verdict : verdicts) {
            asked.push_back(player.Question());
            player.Answer({verdict});
        }
        ReadTutorial();
        player.CloseSummary();
        ReadTutorial();
        return asked;
    }

    void WinField(int number) {
        // Fields 30, 60 and so on up to 180 get one wrong answer and a grey star, which makes 6
        // slips and 174 flawless fields in the sums at the end.
        const bool slips = number % 30 == 0;
        for (const std::string& question : PlayField(number, {Right, slips ? Wrong : Right, Right, Right}))
            EXPECT_TRUE(wonQuestions.insert(question).second) << "field " << number << " repeats: " << question;
        EXPECT_EQ(player.StarOn(number), slips ? Star::Grey : Star::Gold) << "field " << number;
    }

    void AnswerAll(int questions) {
        std::set<std::string> asked;
        for (int i = 0; i < questions; ++i) {
            EXPECT_TRUE(asked.insert(player.Question()).second) << "asked twice: " << player.Question();
            player.Answer({Right});
        }
        player.CloseSummary();
    }

    /// One entry, by dollars or by an advert, pays for all three games, also across a restart.
    void CompleteBonusLevel(int level) {
        player.OpenBonus(level);
        ReadTutorial();
        player.Tap("bonus/game-choice");
        // Every third level is opened by an advert. Of the levels 1 to 28 that is nine, which
        // leaves the 19 entries paid in dollars.
        if (level % 3 == 0) {
            player.Tap("payment/advert");
            player.FinishAdvert();
        } else {
            player.Tap("payment/pay");
        }
        AnswerAll(30);

        // Levels 10 and 20 are left and reopened after the first game. If the entry were
        // forgotten, the next game would ask for payment and the taps below would fail.
        if (level % 10 == 0) {
            player.Start();
            player.OpenBonus(level);
        }
        player.Tap("bonus/game-true-false");
        AnswerAll(20);

        player.Tap("bonus/game-pairs");
        for (int pair = 0; pair < 12; ++pair)
            player.TurnCards(true);
        player.CloseSummary();
        EXPECT_EQ(eyes::Read("bonus/total"), "100") << "bonus level " << level;
        player.Back();
    }

    void SolveTravelPuzzle() {
        player.OpenPulley();
        ReadTutorial();
        player.Tap("blockSummary/action");
        for (int word = 0; word < 4; ++word) {
            EXPECT_TRUE(wonQuestions.insert(player.Question()).second) << "a clue repeats: " << player.Question();
            player.SpellWord();
        }
        player.Tap("blockSummary/action");
    }

    void PlayBlock(const nlohmann::json& block) {
        // Block 3 starts after field 40. The days change after fields 3, 40, 77, 114 and 151, and
        // field 40 closes a block with its puzzle still to be solved.
        const int fieldsBefore = 20 * (block.at("block").get<int>() - 1);
        for (int field = 1; field <= 20; ++field) {
            WinField(fieldsBefore + field);
            for (const nlohmann::json& bonus : block.at("bonuses"))
                if (bonus.at("opens_at") == field)
                    CompleteBonusLevel(bonus.at("level_id"));
            // Among these are a block's early fields, its middle and its closed pulley.
            if ((fieldsBefore + field) % 37 == 3)
                ComeBackTomorrow();
        }
        SolveTravelPuzzle();
    }

    /// The last block leads nowhere further, its puzzle stays solved, and the way back is open.
    void ExpectTheEndOfTheRoad() {
        player.OpenPulley();
        player.Tap("blockSummary/action");
        EXPECT_FALSE(eyes::TryFind("letters"));
        player.TapNow("higherArrow");
        player.Wait(10s);
        // Field 179 is in the last block, so seeing its star shows that the arrow led nowhere.
        EXPECT_EQ(player.StarOn(179), Star::Gold);

        player.SwitchBlock(false);
        EXPECT_EQ(player.StarOn(150), Star::Grey);
        player.SwitchBlock(true);
        player.Back();
        EXPECT_TRUE(eyes::Sees("menu/play"));
    }

    Player player;
    Auditor auditor{player, {}};
    // Shared by won fields and travel clues, so a question may not return anywhere in the game.
    std::set<std::string> wonQuestions;
    std::ptrdiff_t tutorialPages = 0;
};

TEST_F(WholeGame, IsFinishedByTapsAloneFromAFirstStart) {
    player.Start();
    ReadTutorial();
    player.Reply(true);
    player.GoToBoard();
    ReadTutorial();
    // One achievement is for getting a whole field wrong.
    PlayField(1, {Wrong, Wrong, Timeout, Wrong});

    const auto board = nlohmann::json::parse(std::ifstream(ShippedAssets() / "levels/board.json"));
    for (const nlohmann::json& block : board.at("blocks")) {
        // Block 5 is reached by coming back the next day and not by the arrow, so both ways into a
        // new block are tried.
        if (block.at("block") == 5)
            ComeBackTomorrow();
        else if (block.at("block") != 1)
            player.SwitchBlock(true);
        PlayBlock(block);
    }
    ExpectTheEndOfTheRoad();
    ComeBackTomorrow();
    ExpectTheEndOfTheRoad();

    // Four questions for each of 180 fields and 9 puzzles make 756. Those of the field lost at the
    // start are not among them, since only WinField and SolveTravelPuzzle record theirs.
    EXPECT_THAT(wonQuestions, SizeIs((180 + 9) * 4));
    EXPECT_EQ(auditor.Tally().at("bonus game finished"), 28 * 3);
    EXPECT_EQ(tutorialPages, 18) << "each page on the way, once";

    // All but the fourteen holidays: for fields, for answers, for bonus levels, for the lost field, and for travel.
    constexpr int smallAchievements = 11 + 10 + 28 + 1;
    constexpr int travelAchievements = 9;
    constexpr int entriesPaid = 19;
    // 15 + 50 + 45 - 38 leaves 72 dollars.
    EXPECT_EQ(player.Hud().dollars, 15 + smallAchievements + 5 * travelAchievements - 2 * entriesPaid);
    // 150 to begin with, 870 for flawless fields and 18 for the six with a slip make 1038.
    EXPECT_EQ(player.Save().Value("coins"), std::to_string(150 + 174 * 5 + 6 * 3));
    EXPECT_THAT(player.Save().Table("ADATA"), SizeIs(smallAchievements + travelAchievements));
}

} // namespace
} // namespace quorvex
