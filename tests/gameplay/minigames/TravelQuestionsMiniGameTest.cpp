/*
 * Plays the travel word puzzle through its screens, from the block summary's button until it
 * returns there. Begin saves the lives, starts the game and counts the end events; the tests then
 * tap letter tiles and read the answer back through Slots. Leaving or running out of lives must
 * give one end event and save nothing, whereas four finished words save a row and pay out. The
 * tests rely on the order of the words: ROME first, NEW YORK second, LIMA fourth.
 */
#include "gameplay/minigames/TravelQuestionsMiniGame.h"

#include "core/GV.h"
#include "core/UITextManager.h"
#include "gameplay/screens/TravelGO.h"
#include "platform/Unicode.h"
#include "support/PlayingSmallBanks.h"

#include <algorithm>
#include <map>

namespace quorvex {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::SizeIs;
using testing::StartsWith;

struct TravelPuzzle : PlayingSmallBanks {
    // A full score on bonus level 1 (30 + 20 + 50 = 100) reaches the sum at which the block
    // summary's button opens the puzzle. It has to be stored before Begin starts the game.
    void SetUp() override { SaveBonusResults(1, 30, 20, 12); }

    void Begin(int lives = 5) {
        player.Save().SetValue("lives", std::to_string(lives));
        player.Save().SetValue("nextLifeRefill", "100626130000");
        player.StartWithFieldsWon(20);
        endings = 0;
        subscription = Hub().OnTravelQuestionsGameEnd.Add([this](const TravelResult&) { ++endings; });
        player.OpenPulley();
        player.Tap("blockSummary/action");
    }

    /// The answer as it stands, with "_" for a letter still to find.
    static std::string Slots() {
        std::string slots;
        for (const PismenoGO* each : eyes::AllLive<PismenoGO>()) {
            const std::string slot = "letters/" + each->Object().name;
            // A slot without a letter is told by its underline images: exactly one live image is a
            // letter to find, any other number is the gap between words. NEW YORK therefore begins
            // as "___ ____".
            const auto shapes = eyes::Find(slot + "/underlines").GetInChildren<Image>();
            if (eyes::TryFind(slot + "/letter"))
                slots += eyes::Read(slot + "/letter");
            else
                slots += std::ranges::count_if(shapes, &Image::IsLive) == 1 ? "_" : " ";
        }
        return slots;
    }
    static std::map<std::string, std::string> TilesByLetter() {
        std::map<std::string, std::string> tiles;
        for (int i = 0; i < GV::TravelLetterTiles; ++i)
            tiles[eyes::Read(fmt::format("letters/tile{}", i))] = fmt::format("letters/tile{}", i);
        return tiles;
    }
    void Spell(std::string_view letters) {
        // Decoding to code points keeps a letter such as Ľ whole, though it takes several bytes. A
        // letter that is on no tile makes at() throw.
        for (const char32_t letter : unicode::Decode(letters))
            player.Tap(TilesByLetter().at(unicode::Encode(letter)));
    }

    void ExpectBackAtTheUnsolvedSummary() {
        // Long enough for whatever the puzzle still had pending to run, so that a second ending or
        // a late save would show.
        player.Wait(10s);
        EXPECT_EQ(endings, 1);
        EXPECT_THAT(Windows(), ElementsAre("sumar"));
        EXPECT_TRUE(eyes::Sees("blockSummary/pulley-closed"));
        EXPECT_TRUE(player.TakesInput());
        EXPECT_THAT(player.Save().Table("TRAVEL"), IsEmpty());
    }

    int endings = 0;
    Subscription subscription;
};

TEST_F(TravelPuzzle, FourWordsSolveTheBlockAndAWrongLetterCostsOneLife) {
    Begin();
    player.SpellWord();
    EXPECT_THAT(player.Question(), EndsWith("clue 2"));
    EXPECT_EQ(Slots(), "___ ____");

    const std::string wrong = player.LetterPath(false);
    // Reading the sounds also empties the list, so the later check covers just the four taps
    // below.
    Heard();
    player.Tap(wrong);
    player.Tap(wrong);
    Spell("YY");
    EXPECT_EQ(Slots(), "___ Y___");
    EXPECT_EQ(eyes::ImageOf(wrong).colour, GV::CervenaFarba);
    EXPECT_EQ(eyes::ImageOf(TilesByLetter().at("Y")).colour, GV::ZelenaFarba);
    EXPECT_THAT(Heard(), AllOf(Contains("special_wrong_button").Times(1), Contains("special_right_button").Times(1)));
    EXPECT_EQ(player.Hud().lives, 4);

    for (int word = 2; word <= 4; ++word)
        player.SpellWord();
    EXPECT_EQ(endings, 1);
    EXPECT_TRUE(eyes::Sees("blockSummary/pulley-open"));
    EXPECT_THAT(player.Save().Table("TRAVEL"), ElementsAre(StartsWith("1|")));
    EXPECT_EQ(player.Save().Value("dollars"), "20");
    EXPECT_THAT(Reported(), ElementsAre(MatchesRegex(R"(travel_minigame id="tid:1,qid:." noit="0,1,0,0" .*)"),
                                        R"(achievement_unlocked achievement="Visitor")"));
}

TEST_F(TravelPuzzle, SlovakLettersAreLettersOfTheirOwn) {
    assets.Edit("questions/sk/travel/bank.json", [](nlohmann::json& bank) {
        for (nlohmann::json& question : bank.at("otazky"))
            question["ans1"] = " Ľadová ľalia ";
    });
    device.preferences.saved["displayLanguage"] = "Slovak";
    Begin();

    // The map is keyed by letter, so two tiles with the same letter would share an entry; 18
    // entries mean that the letters all differ.
    EXPECT_THAT(TilesByLetter(), SizeIs(18));
    for (const auto& [letter, tile] : TilesByLetter())
        EXPECT_THAT(Texts().abeceda, HasSubstr(letter));
    // Ľ and L, like A and Á, are separate letters: ĽA leaves the end of ĽADOVÁ open, and the plain
    // L fills just the third letter of ĽALIA. The spaces around the stored answer give no slots.
    Spell("ĽA");
    EXPECT_EQ(Slots(), "ĽA____ ĽA__A");
    Spell("ÁL");
    EXPECT_EQ(Slots(), "ĽA___Á ĽAL_A");
    player.SpellWord();
    EXPECT_THAT(player.Question(), EndsWith("clue 2"));
    EXPECT_EQ(player.Hud().lives, 5);
}

TEST_F(TravelPuzzle, TheHintFindsAMissingLetterAndIsNotSoldForAFinishedWord) {
    Begin();
    Spell("ROM");
    player.Tap("letterHint/letter");
    EXPECT_EQ(Slots(), "ROME");
    EXPECT_EQ(player.Hud().coins, 140);

    player.Wait(3s);
    Spell("NEWYORK");
    // NEW YORK is complete, so there is no letter to find and the 10 coins for a hint stay.
    player.Tap("letterHint/letter");
    EXPECT_EQ(player.Hud().coins, 140);

    player.Wait(3s);
    player.SpellWord();
    player.SpellWord();
    EXPECT_THAT(Reported(), Contains(HasSubstr(R"(h="P_1:1")")));
}

TEST_F(TravelPuzzle, ALifeFromAnAdvertGoesOnWithTheSameWordAndRefusingOneEndsIt) {
    Begin(1);
    Spell("R");
    player.Tap(player.LetterPath(false));
    player.Tap("heartOffer/advert");
    // An advert may well send the game to the background.
    player.GoToBackground();
    // Going to the background ends the puzzle otherwise; with an advert showing it must go on,
    // keeping the R already found.
    player.ReturnToForeground();
    player.FinishAdvert();
    player.Tap("outOfLives/next");
    Spell("M");
    EXPECT_EQ(Slots(), "R_M_");

    player.Tap(player.LetterPath(false));
    player.Tap("outOfLives/next");
    ExpectBackAtTheUnsolvedSummary();
    EXPECT_THAT(Reported(), ElementsAre("ad_watch_succ ad_location=6", EndsWith(R"(l="O_1:2;F_1:1")")));
}

TEST_F(TravelPuzzle, LivesBackByTheClockCanOutlastTheWrongLettersAndTheWordStillFinishes) {
    player.Save().SetValue("maxLives", "16");
    Begin(1);
    player.Tap(player.LetterPath(false));
    // Lives come back by the clock while the dialog is open, and eight hours are enough to reach
    // the maximum of 16.
    device.clock.SetNow(device.clock.Now() + 8h);
    player.Wait(2s);
    player.Tap("outOfLives/next");
    EXPECT_EQ(player.Hud().lives, 16);

    while (player.HasLetterLeft(false))
        player.Tap(player.LetterPath(false));
    // Of the 18 tiles, 4 spell ROME and 1 was tapped before the refill, so 13 wrong taps take 16
    // lives down to 3.
    EXPECT_EQ(player.Hud().lives, 16 - (18 - 4 - 1));
    EXPECT_EQ(Slots(), "____");
    player.SpellWord();
    EXPECT_THAT(player.Question(), EndsWith("clue 2"));
    EXPECT_EQ(endings, 0);
}

TEST_F(TravelPuzzle, WithoutAnAdvertTheLastLifeEndsItAtOnce) {
    // With no advert ready no life is offered, so the last wrong letter leads straight to the
    // summary and no advert is reported.
    device.adverts.ready = false;
    Begin(1);
    player.Tap(player.LetterPath(false));
    ExpectBackAtTheUnsolvedSummary();
    EXPECT_THAT(Reported(), ElementsAre(StartsWith("travel_minigame")));
}

TEST_F(TravelPuzzle, OnceLeftItDoesNothingMoreEvenInThePauseAfterAWord) {
    // The moments are mid-word, the pause after the first word and the pause after the fourth. In
    // the last one every word is spelled, yet leaving before the pause is over must still count as
    // unsolved.
    const std::vector<std::pair<int, const char*>> moments{{0, "RO"}, {0, "ROME"}, {3, "LIMA"}};
    Begin();
    for (const bool byBackKey : {true, false}) {
        for (const auto& [wordsBefore, letters] : moments) {
            SCOPED_TRACE(letters);
            for (int word = 0; word < wordsBefore; ++word)
                player.SpellWord();
            Spell(letters);
            if (byBackKey) {
                player.BackNow();
            } else {
                player.GoToBackground();
                player.ReturnToForeground();
            }
            ExpectBackAtTheUnsolvedSummary();

            // Begin ran just once and its handler is still counting, so each round has to start
            // from zero.
            endings = 0;
            player.Tap("blockSummary/action");
            EXPECT_EQ(Slots(), "____");
        }
    }
    EXPECT_THAT(Reported(), IsEmpty());
}

} // namespace
} // namespace quorvex
