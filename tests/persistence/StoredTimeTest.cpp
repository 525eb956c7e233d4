/*
 * Checks how times and plain values are turned into text for the save and back, with std::nullopt
 * for text that does not fit.
 */
#include "persistence/StoredValue.h"
#include "support/Simulation.h"

#include <gtest/gtest.h>

namespace quorvex {
namespace {

using namespace std::chrono;

struct StoredTimes : testing::Test, Simulation {
    // Reading a time needs the simulated clock, because the century of a two-digit year depends on
    // the current date.
    StoredTimes() { StartEngine(); }
};

TEST_F(StoredTimes, AreTwelveDigitsOfARealDate) {
    // The order is day, month, year, hour, minute, second; the 999 ms are cut off, not rounded up.
    EXPECT_EQ(FormatStoredTime(sys_days(2021y / March / 7) + 14h + 5min + 9s + 999ms), "070321140509");
    EXPECT_EQ(FormatStoredTime(sys_days(1930y / January / 1) + 1s), "010130000001");

    EXPECT_EQ(ParseStoredTime("310199235959"), sys_days(1999y / January / 31) + 23h + 59min + 59s);
    EXPECT_EQ(ParseStoredTime("010130000000"), sys_days(1930y / January / 1));
    EXPECT_EQ(ParseStoredTime("010129000000"), sys_days(2029y / January / 1));
    EXPECT_EQ(ParseStoredTime("290200000000"), sys_days(2000y / February / 29));
    // Among these are a sign and a space in place of a digit, and 29 February 2021, a day that
    // 2021 lacks.
    for (const char* text : {"", "07032114050", "0703211405090", " 70321140509", "-10321140509", "000321140509",
                             "290221140509", "071321140509", "070321240000", "070321146000", "070321140560"})
        EXPECT_EQ(ParseStoredTime(text), std::nullopt) << text;
}

TEST_F(StoredTimes, ReadBackInTheRightCenturyOnTheEveOfAnyYear) {
    for (const year now : {2028y, 2029y, 2030y, 2099y, 2150y}) {
        device.clock.SetNow(sys_days(now / December / 31) + 23h + 50min);
        // Twenty minutes on lies in the next year. On the eve of 2030 a fixed border would turn 30
        // into 1930.
        for (const UtcTime time : {UtcNow() - 24h * 3000, UtcNow(), UtcNow() + 20min})
            EXPECT_EQ(ParseStoredTime(FormatStoredTime(time)), time) << static_cast<int>(now);
    }
}

TEST(StoredValues, ParseWhollyOrNotAtAll) {
    EXPECT_EQ(ParseStoredValue<int>(" -12 "), -12);
    for (const char* text : {"", "12x", "1.5", "2147483648"})
        EXPECT_EQ(ParseStoredValue<int>(text), std::nullopt) << text;
    // A negative number is refused, not wrapped round to a huge one.
    EXPECT_EQ(ParseStoredValue<unsigned>("-1"), std::nullopt);
    EXPECT_EQ(ParseStoredValue<double>("inf"), std::nullopt);
    EXPECT_EQ(ParseStoredValue<bool>("fAlse"), false);
    EXPECT_EQ(ParseStoredValue<bool>("1"), std::nullopt);
    // The stored number is in milliseconds.
    EXPECT_EQ(ParseStoredValue<Seconds>("1500"), 1.5s);
}

} // namespace
} // namespace quorvex
