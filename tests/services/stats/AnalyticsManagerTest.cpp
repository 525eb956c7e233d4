/*
 * Checks the play statistics, which are kept twice: a short-term record that deleting progress
 * restarts and a lifetime record that survives it. Calls on the manager change both, and each
 * value is stored as text under its own key in two tables. The tests compare the stored text with
 * the values the game reports, often after a restart that makes it read everything back. Further
 * tests plant unreadable or huge texts, or damage the file, to see that play continues.
 */
#include "services/stats/AnalyticsManager.h"

#include "persistence/DatabaseManager.h"
#include "persistence/SessionManager.h"
#include "support/SavedGame.h"
#include "support/Simulation.h"

#include <gmock/gmock.h>

#include <climits>

namespace quorvex {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr auto successAverage = "priemernaUspesnostPriZodpovedanychBasicPolickach";
constexpr auto failureAverage = "priemernaNeuspesnostPriNezodpovedanychBasicPolickach";

struct PlayStatistics : testing::Test, Simulation {
    PlayStatistics() { StartEngine(); }

    static AnalyticsManager& Stats() { return AnalyticsManager::Instance(); }
    // Reads the text from the saved game itself, so a value that changed in memory but was not
    // written shows up as a difference.
    std::string ShortTerm(const std::string& key) const { return saved.Value(key, "ASTDATA"); }
    std::string Lifetime(const std::string& key) const { return saved.Value(key, "ALTDATA"); }

    // Counts the field before updating the average, so the first win is averaged over one field
    // instead of none. The argument is the number of right answers out of four.
    static void Win(int right) {
        Stats().PocetZodpovedanychBasicPolicokPlus(1);
        Stats().PriemernaUspesnostPriZodpovedanychBasicPolickachZmena(right);
    }
    static void Lose(int wrong) {
        Stats().PocetNezodpovedanychBasicPolicokPlus(1);
        Stats().PriemernaNeuspesnostPriNezodpovedanychBasicPolickachZmena(wrong);
    }

    // Plants texts in the short-term table and restarts, since the records have to be loaded anew
    // to pick them up.
    void RestartWithStored(const std::map<std::string, std::string>& rows) {
        for (const auto& [key, text] : rows)
            Database().SetStPlayerAnalytics(key, text);
        StartEngine();
    }
    // Adds the component that goes with the scene, which the tests of play time and openings need
    // in addition to the engine.
    void StartGame() {
        StartEngine();
        LoadScene("main", [](SceneObject& root) { root.Add<AnalyticsManagerGO>(); });
    }

    // The simulation is a base class and is therefore built before this member, so the device's
    // path already exists here.
    const SavedGame saved{device.system.data.Path()};
};

TEST_F(PlayStatistics, EveryCounterAddsUpUnderItsOwnKeyInBothTablesAcrossRestarts) {
    using M = AnalyticsManager;
    const std::vector<std::pair<void (M::*)(int), std::string>> counters{
        {&M::PocetOvoreniHryPlus, "pocetOtvoreniHry"},
        {&M::PocetZacatychBasicPolicokPlus, "pocetZacatychBasicPolicok"},
        {&M::PocetUkoncenychBasicPolicokPlus, "pocetUkoncenychBasicPolicok"},
        {&M::PocetZodpovedanychBasicPolicokPlus, "pocetZodpovedanychBasicPolicok"},
        {&M::PocetNezodpovedanychBasicPolicokPlus, "pocetNezodpovedanychBasicPolicok"},
        {&M::PocetVsetkychUspesnychBasicOdpovediPlus, "pocetVsetkychUspesnychBasicOdpovedi"},
        {&M::PocetVsetkychNeuspesnychBasicOdpovediPlus, "pocetVsetkychNeuspesnychBasicOdpovedi"},
        {&M::PocetMinutychZivotovPlus, "pocetMinutychZivotov"},
        {&M::PocetMinutychCoinovPlus, "pocetMinutychCoinov"},
        {&M::PocetMinutychDollarovPlus, "pocetMinutychDollarov"},
        {&M::PocetPrijatychUniverzitnychOdmienPlus, "pocetPrijatychUniverzitnychOdmien"},
        {&M::PocetOdomknutychUniverzitnychStudentovPlus, "pocetOdomknutychUniverzitnychStudentov"},
        {&M::PocetUspesnychPozretiReklamPlus, "pocetUspesnychPozretiReklam"},
        {&M::PocetNeuspesnychPozretiReklamPlus, "pocetNeuspesnychPozretiReklam"},
        {&M::PocetPouzitiHintuBombaPlus, "pocetPouzitiHintuBomba"},
        {&M::PocetPouzitiHintuCasPlus, "pocetPouzitiHintuCas"},
        {&M::PocetPouzitiHintuMozogPlus, "pocetPouzitiHintuMozog"},
        {&M::PocetPouzitiHintuPismenoPlus, "pocetPouzitiHintuPismeno"},
    };
    for (int run = 0; run < 2; ++run) {
        // Each counter gets a different amount, 1 for the first up to 18 for the last, so two that
        // write to each other's key cannot go unnoticed.
        for (int amount = 0; const auto& [add, key] : counters)
            (Stats().*add)(++amount);
        StartEngine();
    }

    for (int amount = 0; const auto& [add, key] : counters) {
        // Two runs with the same amounts double it: the third counter receives 3 twice and must
        // read 6 in both tables.
        const std::string total = std::to_string(2 * ++amount);
        EXPECT_EQ(ShortTerm(key), total) << key;
        EXPECT_EQ(Lifetime(key), total) << key;
    }
}

TEST_F(PlayStatistics, AWinEndsARunOfLossesAndTheLongestRunsStay) {
    // The wins run 3, then 1, and the losses 2, then 1. The last field is a loss, so the current
    // runs are 0 wins and 1 loss, while the maxima stay at 3 and 2.
    for (const char field : std::string("WWWLLWL"))
        field == 'W' ? Win(4) : Lose(2);
    StartEngine();

    for (const IAnalyticsManager* record : {&Stats().IST(), &Stats().ILT()}) {
        EXPECT_EQ(record->PocetZaradomZodpovedanychBasicPolicok(), 0);
        EXPECT_EQ(record->PocetMaxZaradomZodpovedanychBasicPolicok(), 3);
        EXPECT_EQ(record->PocetZaradomNezodpovedanychBasicPolicok(), 1);
        EXPECT_EQ(record->PocetMaxZaradomNezodpovedanychBasicPolicok(), 2);
    }
}

TEST_F(PlayStatistics, AveragesTrailTheFieldsAndRoundTiesToEven) {
    // Four right of four is 100 and three is 75, so the average goes from 100 to 175 / 2 = 87.5
    // and then to 250 / 3, written as 83.33.
    for (const auto& [right, average] : {std::pair{4, "100"}, {3, "87.5"}, {3, "83.33"}}) {
        Win(right);
        EXPECT_EQ(ShortTerm(successAverage), average);
    }

    // Seven fields at 75 and one at 100 give 625 / 8 = 78.125. That is an exact tie between two
    // decimals, and rounding to even writes 78.12 rather than 78.13.
    for (const int wrong : {3, 3, 3, 3, 3, 3, 3, 4})
        Lose(wrong);
    EXPECT_EQ(ShortTerm(failureAverage), "78.12");
}

TEST_F(PlayStatistics, DeletingProgressRestartsOnlyTheShortTermRecord) {
    Win(4);
    const std::string player = Stats().PlayerID();
    Database().ResetProgress();
    // Two days pass between the reset and the next start. The short-term record's age is still
    // under a second afterwards, so it begins at that start and not at the reset.
    device.clock.elapsed += 48h;
    StartGame();
    Win(3);

    EXPECT_EQ(ShortTerm(successAverage), "75");
    // The lifetime record still holds the first win and averages 100 and 75; the short-term one
    // knows the 75 alone.
    EXPECT_EQ(Lifetime(successAverage), "87.5");
    EXPECT_LT(Stats().ST().CelkovaDobaOdInstalacie(), 1s);
    EXPECT_EQ(std::chrono::round<std::chrono::hours>(Stats().LT().CelkovaDobaOdInstalacie()), 48h);
    EXPECT_EQ(player.size(), 16U);
    EXPECT_EQ(Stats().PlayerID(), player);
    EXPECT_EQ(Stats().OperacnySystem(), "Android");
}

TEST_F(PlayStatistics, OnlyForegroundTimeThatEndsInTheBackgroundCounts) {
    StartGame();
    // Going to the background takes another 20 ms, which the wait leaves out. The two stretches
    // then come to exactly 10 and 5 seconds, the 15000 ms expected below.
    Wait(10s - 20ms);
    GoToBackground();
    Wait(1h);
    ReturnToForeground();
    Wait(5s - 20ms);
    GoToBackground();
    ReturnToForeground();
    // This minute ends with a new start instead of a move to the background, so it is not counted.
    // Neither is the hour spent away.
    Wait(1min);
    StartGame();

    EXPECT_EQ(Lifetime("casStravenyVHre"), "15000");
    EXPECT_EQ(Stats().ST().CasStravenyVHre(), 15s);
    EXPECT_EQ(Lifetime("posledneZapnutieHry"), "100626130115");
    EXPECT_EQ(Stats().LT().PocetOtvoreniHry(), 2);
}

TEST_F(PlayStatistics, NumbersAreWrittenWithTheDevicesSeparatorAndReadWithEither) {
    for (const auto& [before, after, text] : {std::tuple{',', '.', "87,5"}, {'.', ',', "87.5"}}) {
        device.system.decimalSeparator = before;
        Stats().ST().SetPriemernaUspesnostPriZodpovedanychBasicPolickach(87.5F);
        // A float could not hold this many digits together with the quarter of a millisecond, so
        // the exact comparison after the restart shows that the time keeps double precision.
        Stats().ST().SetCasStravenyVHre(123456789.25ms);
        device.system.decimalSeparator = after;
        // The restart happens after the separator has changed, so text written with one separator
        // is read on a device that uses the other.
        StartEngine();

        EXPECT_EQ(ShortTerm(successAverage), text);
        EXPECT_EQ(Stats().ST().PriemernaUspesnostPriZodpovedanychBasicPolickach(), 87.5F);
        EXPECT_EQ(Stats().ST().CasStravenyVHre().count(), 123456789.25);
    }
}

TEST_F(PlayStatistics, AStoredTextThatIsNoNumberReadsAsTheDefault) {
    // The texts fail in different ways: no digits, a trailing letter, too many separators, values
    // that are not finite and one beyond the range of a double.
    for (const char* text : {"many", "7x", "1,2,3", "nan", "-inf", "1e999"}) {
        SCOPED_TRACE(text);
        RestartWithStored({{"pocetMinutychCoinov", text},
                           {successAverage, text},
                           {"casStravenyVHre", text},
                           {"posledneZapnutieHry", text}});
        Stats().PocetMinutychCoinovPlus(2);

        // A total of 2 shows that the unreadable count was taken as 0 before the addition.
        EXPECT_EQ(ShortTerm("pocetMinutychCoinov"), "2");
        EXPECT_EQ(Stats().ST().PriemernaUspesnostPriZodpovedanychBasicPolickach(), 0);
        EXPECT_EQ(Stats().ST().CasStravenyVHre(), 0s);
        // For the last start the default is the current time, not zero.
        EXPECT_EQ(Stats().ST().PosledneZapnutieHry(), UtcNow());
    }
}

TEST_F(PlayStatistics, HugeStoredValuesDoNotOverflow) {
    // The first two are the largest int, so one more win has to leave them there instead of
    // wrapping to a negative number. The third is one above that range and reads as 0. The average
    // is close to the limit of a float, so multiplying it by the number of fields would exceed it.
    RestartWithStored({{"pocetZodpovedanychBasicPolicok", "2147483647"},
                       {"pocetZaradomZodpovedanychBasicPolicok", "2147483647"},
                       {"pocetMinutychCoinov", "2147483648"},
                       {successAverage, "3e38"},
                       {"casStravenyVHre", "1e300"}});
    Stats().CasStravenyVHreZmena();
    Win(4);

    EXPECT_EQ(Stats().ST().PocetZodpovedanychBasicPolicok(), INT_MAX);
    EXPECT_EQ(Stats().ST().PocetZaradomZodpovedanychBasicPolicok(), INT_MAX);
    EXPECT_EQ(Stats().ST().PocetMinutychCoinov(), 0);
}

TEST_F(PlayStatistics, TheGameGoesOnWhenAWriteFails) {
    // Creates the manager while the file is still intact, so the damage meets records that are
    // already loaded.
    Stats();
    saved.Overwrite(SavedGame::Statistics, std::string(4096, 'x'));
    Win(4);

    // Both records keep the win in memory although it cannot be stored, and the failure is visible
    // as a console line naming the file.
    EXPECT_EQ(Stats().ST().PocetZodpovedanychBasicPolicok(), 1);
    EXPECT_EQ(Stats().LT().PocetZodpovedanychBasicPolicok(), 1);
    EXPECT_EQ(Session().Dollars(), 16) << "the first field's achievement is paid all the same";
    EXPECT_THAT(device.console.lines, Contains(HasSubstr("player_analytics.db")));
}

} // namespace
} // namespace quorvex
