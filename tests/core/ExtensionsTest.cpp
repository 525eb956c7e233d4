/*
 * Pins down the text made from numbers and durations, the dates of the holidays and the behaviour
 * of the random helpers. The formatting and holiday tests call plain functions on tables of input.
 * The two chance tests start a simulated engine first, since the random source begins from the
 * fake system's seed at that moment.
 */
#include "core/Extensions.h"

#include "core/GV.h"
#include "support/Simulation.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace quorvex {
namespace {

using namespace Extensions;

TEST(Formats, NumbersAndTimesAreCutShortNotRounded) {
    // 99'999 is the last number here written in full. Above it the remainder is dropped, so
    // 999'999 gives "999K" and 1'999'999 gives "1M".
    const std::map<int, std::string> numbers{{-5, "-5"},        {0, "0"},          {99'999, "99999"}, {100'000, "100K"},
                                             {999'999, "999K"}, {1'000'000, "1M"}, {1'999'999, "1M"}};
    for (const auto& [number, text] : numbers)
        EXPECT_EQ(FormatniCisloNaTisicky(number), text);

    // Minutes run on past sixty instead of turning into an hour, and 5.9 s counts as 5.
    EXPECT_EQ(FormatMinutes(65min + 5900ms), "65:05");
    // A time slightly below zero shows as zero, without a minus sign.
    EXPECT_EQ(FormatMinutes(-20ms), "0:00");
    EXPECT_EQ(FormatHours(25h + 5min + 9s), "25:05:09");
}

TEST(Formats, ALengthNamesOnlyTheUnitsItHasAndNeverBreaksANumberFromItsUnit) {
    // A no-break space joins a number to its unit, while an ordinary space parts the units, so a
    // line can break only between them. Units that are zero are skipped, as in 1 h 5 s, but a zero
    // or negative length still needs something to show and becomes 0 min.
    const std::vector<std::pair<Seconds, std::string>> lengths{
        {1h, "1\u00a0h"},
        {1h + 30min, "1\u00a0h 30\u00a0min"},
        {45min, "45\u00a0min"},
        {26h + 1min, "26\u00a0h 1\u00a0min"},
        {1h + 5s, "1\u00a0h 5\u00a0s"},
        {90s + 700ms, "1\u00a0min 30\u00a0s"},
        {0s, "0\u00a0min"},
        {-5min, "0\u00a0min"},
    };
    for (const auto& [length, text] : lengths)
        EXPECT_EQ(FormatLength(length), text) << length.count() << " s";
}

TEST(Holidays, SomeLastSeveralDaysAndOneMoves) {
    using namespace std::chrono;
    const auto daysOf = [](bool (*isOn)(Date), year when) {
        std::string found;
        for (sys_days day = when / January / 1; Date(day).year() == when; day += days(1))
            if (isOn(day))
                found += fmt::format("{}.{}. ", unsigned(Date(day).day()), unsigned(Date(day).month()));
        return found;
    };

    EXPECT_EQ(daysOf(JeVianoce, 2026y), "24.12. 25.12. 26.12. ");
    EXPECT_EQ(daysOf(JeNovyRok, 2026y), "1.1. 31.12. ");
    // The fourth Thursday of November: the month starts on a Sunday in 2026, giving 5, 12, 19, 26,
    // and on a Thursday in 2029, giving 1, 8, 15, 22.
    EXPECT_EQ(daysOf(JeThanksgiving, 2026y), "26.11. ");
    EXPECT_EQ(daysOf(JeThanksgiving, 2029y), "22.11. ");
}

TEST(Chance, EveryOrderOfAShuffleIsAsLikely) {
    Simulation simulation;
    simulation.StartEngine();
    std::map<std::string, int> orders;
    for (int shuffle = 0; shuffle < 6000; ++shuffle) {
        std::string letters = "abc";
        Shuffle(letters);
        ++orders[letters];
    }

    EXPECT_EQ(orders.size(), 6U);
    // 6000 shuffles over 6 orders average 1000 each with a standard deviation near 29, so 90
    // allows about three deviations.
    for (const auto& [order, count] : orders)
        EXPECT_NEAR(count, 1000, 90) << order;
}

TEST(Chance, ARunRepeatsFromItsSeed) {
    Simulation simulation;
    // Restarting the engine puts the random source back at the seed, so each call returns the
    // first id of a fresh run.
    const auto firstId = [&simulation](std::uint32_t seed) {
        simulation.device.system.seed = seed;
        simulation.StartEngine();
        return GV::GenerateId();
    };

    EXPECT_EQ(firstId(7), firstId(7));
    EXPECT_NE(firstId(7), firstId(8));
    EXPECT_THAT(firstId(9), testing::MatchesRegex("[0-9a-zA-Z_-]{16}"));
}

} // namespace
} // namespace quorvex
