/*
 * Checks the arithmetic of the game's rules and the values that remote settings may replace. The
 * rule tests call functions directly and need no engine. TunedValues starts the simulated engine,
 * after which each test fills the fake remote settings, calls Init on RemoteConfigManager to take
 * them in, and reads the GV getters again.
 */
#include "core/GV.h"

#include "core/RemoteConfigManager.h"
#include "support/Simulation.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace quorvex {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(GameRules, AQuestionsTimeGrowsWithItsWordsAndLeapsPastThirteenSeconds) {
    // The table fits 6 s plus 0.6 s a word, rounded, with 3 s more from the thirteenth word on: 12
    // words make 13.2, so 13, while 13 words make 13.8, so 14 + 3 = 17.
    const std::map<int, int> secondsForWords{{1, 7},   {2, 7},   {3, 8},   {4, 8},   {5, 9},   {8, 11}, {10, 12},
                                             {12, 13}, {13, 17}, {14, 17}, {15, 18}, {20, 21}, {30, 27}};
    for (const auto& [words, seconds] : secondsForWords)
        EXPECT_EQ(GV::CasOtazky(fmt::format("{}", fmt::join(std::vector<std::string>(words, "ľad"), " "))).count(),
                  seconds)
            << words;

    // Blank text gets the same time as a single word.
    EXPECT_EQ(GV::CasOtazky("   ").count(), 7);
    EXPECT_EQ(GV::CasOtazky("\u00A0 two words \t\n").count(), 7);
    // White space is trimmed at the ends, but inside the text each separator counts. Two spaces, a
    // no-break space and a tab make four separators, hence five words and 9 s, where four words
    // would give 8.
    EXPECT_EQ(GV::CasOtazky("a  b\u00A0c\td").count(), 9);
}

TEST(GameRules, ABonusLevelsSharesAreRoundedUp) {
    std::vector<int> forPairs;
    for (int pairs = 0; pairs <= 12; ++pairs)
        forPairs.push_back(GV::VypocitajBonusStats(0, 0, pairs).celkove_percenta);

    // Twelve pairs are worth 50 per cent, and a part of that is rounded up: one pair is 4.17, so
    // 5, and seven are 29.17, so 30. With the 30 and 20 of the other two shares the total reaches
    // exactly 100.
    EXPECT_THAT(forPairs, ElementsAre(0, 5, 9, 13, 17, 21, 25, 30, 34, 38, 42, 46, 50));
    EXPECT_THAT(GV::VypocitajBonusStats(30, 20, 12), FieldsAre(30, 20, 50, 100));
    EXPECT_THAT(GV::VypocitajBonusStats(7, 3, 1), FieldsAre(7, 3, 5, 15));
}

class TunedValues : public testing::Test, protected Simulation {
protected:
    TunedValues() { StartEngine(); }

    // Durations are reduced to their bare counts so that times and prices can be compared in one
    // map.
    static std::map<std::string, std::int64_t> ByKey() {
        return {
            {"MaxDailyAdsPerPerson", GV::MaxPocetDennychReklam()},
            {"UnlockTimeForBonus", GV::UnlockCasNaBonus().count()},
            {"PriceForBonusSkip", GV::CenaZaSkipCelehoBonusu()},
            {"LifeRefillTime", GV::CasNaLifeRefill().count()},
            {"PriceForBonusEnter", GV::CenaZaVstupDoBonusu()},
            {"HintCasBasicPrice", GV::CenaHintuCasBasic()},
            {"HintCasSpecialPrice", GV::CenaHintuCasSpecial()},
            {"HintBombaBasicPrice", GV::CenaHintuBombaBasic()},
            {"HintBombaSpecialPrice", GV::CenaHintuBombaSpecial()},
            {"HintMozogBasicPrice", GV::CenaHintuMozogBasic()},
            {"HintMozogSpecialPrice", GV::CenaHintuMozogSpecial()},
            {"HintPismenoTravelPrice", GV::CenaHintuPismeno()},
            {"UniversityRewardWaitingTime", GV::CasNaUniverzitu().count()},
        };
    }
};

TEST_F(TunedValues, EachFollowsItsOwnKeyAndReturnsToItsDefaultWithoutIt) {
    const auto defaults = ByKey();
    for (const auto& [key, builtIn] : defaults) {
        device.remoteSettings.values = {{key, std::int64_t{777}}};
        RemoteConfigManager::Instance().Init();

        // The whole map is compared, not just the changed entry, so a getter that reads another's
        // key is noticed. Each round replaces all the remote values, which also shows the previous
        // key going back to its default.
        auto expected = defaults;
        expected[key] = 777;
        EXPECT_EQ(ByKey(), expected);
    }
}

TEST_F(TunedValues, OneOfTheWrongTypeOrBeyondAnIntIsIgnored) {
    // A number sent as text, one too large for an int and the lowest int itself are all passed
    // over, which leaves the built-in 1200 s, 5 and 2.
    device.remoteSettings.values = {{"LifeRefillTime", std::string("600")},
                                    {"PriceForBonusSkip", std::int64_t{1} << 40},
                                    {"PriceForBonusEnter", std::int64_t{std::numeric_limits<int>::min()}}};
    RemoteConfigManager::Instance().Init();

    EXPECT_EQ(GV::CasNaLifeRefill(), 1200s);
    EXPECT_EQ(GV::CenaZaSkipCelehoBonusu(), 5);
    EXPECT_EQ(GV::CenaZaVstupDoBonusu(), 2);
}

} // namespace
} // namespace quorvex
