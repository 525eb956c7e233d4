/*
 * Reads the summary of a block, which lists the block's bonus levels with their percentages and
 * leads on to the puzzle. Bonus results are stored before Open, which starts the game and then
 * opens the summary. With a sum of 100 the button opens the puzzle; below that it merely returns
 * to the board. Once the puzzle is solved, closing the summary also moves the marker from the
 * pulley to the arrow.
 */
#include "gameplay/screens/SumarGO.h"

#include "core/UITextManager.h"
#include "platform/Unicode.h"
#include "support/PlayingSmallBanks.h"

#include <cmath>
#include <numbers>

namespace quorvex {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct BlockSummary : PlayingSmallBanks {
    void Open(int fieldsWon) {
        player.StartWithFieldsWon(fieldsWon);
        player.OpenPulley();
    }

    static std::string SlotPath(int slot) { return fmt::format("blockSummary/slot{}", slot); }

    /// Each slot as the tokens that it shows and its percentage.
    static std::vector<std::string> Slots() {
        std::vector<std::string> slots;
        // Slots are numbered without gaps, so the first path that is not found ends the list.
        for (int i = 0; eyes::TryFind(SlotPath(i)); ++i) {
            std::string& slot = slots.emplace_back();
            // Every active token is added to the text, so a slot that shows two tokens or none
            // gives a string that no test expects.
            for (const auto& token : eyes::Find(SlotPath(i) + "/token").Children())
                if (token->IsActive())
                    slot += "level " + token->name + ": ";
            slot += eyes::Read(SlotPath(i) + "/share");
        }
        return slots;
    }

    static void ExpectCaptions(const std::string& title, const std::string& button) {
        EXPECT_EQ(eyes::Read("blockSummary/title"), unicode::ToUpper(title));
        EXPECT_EQ(eyes::Read("blockSummary/action"), unicode::ToUpper(button));
    }
};

TEST_F(BlockSummary, OneShortOfTheLimitItsButtonOnlyReturnsToTheBoardAndItsMoneyBar) {
    // Level 1 gives 15 + 20 + 25 = 60. Level 3 gives 30 + 4 + 5 = 39, since 1 of 12 pairs is about
    // 4.17 of the 50 and counts as 5. Together they make 99.
    SaveBonusResults(1, 15, 20, 6);
    SaveBonusResults(3, 30, 4, 1);
    Open(20);
    EXPECT_THAT(Slots(), ElementsAre("level 1: 60", "level 2: 0", "level 3: 39"));
    EXPECT_EQ(eyes::Read("blockSummary/sum"), "99/100");
    ExpectCaptions(Texts().sumarLeveluTakmer, Texts().sumarLeveluNavrat);
    EXPECT_FALSE(eyes::Sees("hud/coins"));

    player.Tap("blockSummary/action");
    EXPECT_THAT(Windows(), IsEmpty());
    EXPECT_TRUE(eyes::Sees("hud/coins"));
}

TEST_F(BlockSummary, AtTheLimitItOpensThePuzzleAndOnceThatIsSolvedHandsTheMarkerToTheArrow) {
    SaveBonusResults(2, 30, 20, 12);
    for (const bool byBackKey : {false, true}) {
        // The first pass solves the block, so its row has to go before Open starts the game again;
        // otherwise the second pass would find no puzzle to play.
        player.Save().Run(SavedGame::SpecialProgress, "DELETE FROM TRAVEL");
        Open(20);
        const std::string pulleyMarker = Player::PulleyPath() + "/marker";
        ExpectCaptions(Texts().sumarLeveluHraj, Texts().sumarLeveluHrat);
        player.Tap("blockSummary/action");
        for (int word = 0; word < 4; ++word)
            player.SpellWord();
        ExpectCaptions(Texts().sumarLeveluHotovo, Texts().sumarLeveluPokracovat);
        // Solving the puzzle does not move the marker yet; that waits until the summary is closed.
        EXPECT_EQ(eyes::ImageOf(pulleyMarker).colour.a, 255);
        EXPECT_FALSE(eyes::TryFind("higherArrow/marker"));

        byBackKey ? player.Back() : player.Tap("blockSummary/action");
        EXPECT_TRUE(eyes::Sees("hud/coins"));
        EXPECT_TRUE(eyes::Sees(Player::PulleyPath() + "/pulley-open"));
        EXPECT_EQ(eyes::ImageOf(pulleyMarker).colour.a, 0);
        EXPECT_EQ(eyes::ImageOf("higherArrow/marker").colour.a, 255);
    }
}

TEST_F(BlockSummary, EachBlockShowsOnlyItsOwnTokensJoinedByLines) {
    // The blocks are listed from the last one back, the order in which SwitchBlock(false) reaches
    // them from a start with 60 fields won.
    const std::vector<std::vector<std::string>> blocks{
        {"level 8: 0", "level 9: 0", "level 10: 0"},
        {"level 4: 0", "level 5: 0", "level 6: 0", "level 7: 0"},
        {"level 1: 0", "level 2: 0", "level 3: 0"},
    };
    player.StartWithFieldsWon(60);
    for (const auto& slots : blocks) {
        player.OpenPulley();
        EXPECT_EQ(Slots(), slots);

        // A line points from the lower of its two tokens to the upper.
        int slot = 0;
        // The set of lines depends on the number of slots, chain3 or chain4, and may hold children
        // that are not links.
        for (const auto& line : eyes::Find(fmt::format("chain{}", slots.size())).Children()) {
            if (line->name != "link")
                continue;
            const Vec2 up = eyes::Find(SlotPath(slot)).position - eyes::Find(SlotPath(slot + 1)).position;
            EXPECT_NEAR(line->rotation, std::atan2(up.y, up.x) * 180 / std::numbers::pi, 0.1);
            ++slot;
        }
        // There is one link fewer than there are slots, so four tokens need three; a missing link
        // fails here.
        EXPECT_EQ(slot + 1, std::ssize(slots));

        player.Back();
        player.SwitchBlock(false);
    }
}

} // namespace
} // namespace quorvex
