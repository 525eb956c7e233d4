/*
 * Turns numbers and lengths of time into short text, adds without overflow, and tells whether a
 * date is one of the days the game knows. The functions keep no state; fractions are cut off, not
 * rounded.
 */
#include "core/Extensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace quorvex::Extensions {

using namespace std::chrono;

namespace {

bool IsOn(Date date, month_day day) {
    // Joins month and day without the year, so the match recurs yearly.
    return date.month() / date.day() == day;
}

} // namespace

int SaturatingAdd(int a, int b) {
    using Limits = std::numeric_limits<int>;
    // The sum is made in 64 bits, where two `int` values cannot overflow, and only then clamped
    // and narrowed.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

std::string FormatniCisloNaTisicky(int i) {
    if (i > 999'999)
        return fmt::format("{}M", i / 1'000'000);
    // Division cuts off: 99,999 stays whole, 100,000 gives 100K, 999,999 gives 999K and 1,999,999
    // gives 1M. Negative numbers are below the limit and print in full.
    return i < 100'000 ? std::to_string(i) : fmt::format("{}K", i / 1'000);
}

std::string FormatMinutes(Seconds time) {
    const auto whole = duration_cast<seconds>(time).count();
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

std::string FormatHours(Seconds time) {
    const auto whole = duration_cast<seconds>(time).count();
    // For 3909 seconds: 1 hour, 65 % 60 = 5 minutes and 9 seconds, so 1:05:09.
    return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

std::string FormatLength(Seconds time) {
    // A negative length counts as zero and ends up as "0 min".
    const auto whole = std::max<std::int64_t>(duration_cast<seconds>(time).count(), 0);
    std::string length;
    const auto add = [&length](std::int64_t count, const char* unit) {
        // Zero parts are left out, so 3605 seconds give "1 h 5 s".
        if (count > 0)
            length += fmt::format("{}{}\u00a0{}", length.empty() ? "" : " ", count, unit);
    };
    add(whole / 3600, "h");
    add(whole / 60 % 60, "min");
    add(whole % 60, "s");
    return length.empty() ? "0\u00a0min" : length;
}

// clang-format off
bool JeVianoce(Date date) { return date.month() == December && date.day() >= 24d && date.day() <= 26d; }
bool JeNovyRok(Date date) { return IsOn(date, January / 1) || IsOn(date, December / 31); }
bool JeDenMuzov(Date date) { return IsOn(date, November / 19); }
bool JeDenZien(Date date) { return IsOn(date, March / 8); }
bool JeDenSvValentina(Date date) { return IsOn(date, February / 14); }
bool JeSvDenMieru(Date date) { return IsOn(date, September / 21); }
bool JeFernikoveNarodeniny(Date date) { return IsOn(date, September / 6); }
bool JeDenSvPatrika(Date date) { return IsOn(date, March / 17); }
bool JeSvDenStastia(Date date) { return IsOn(date, March / 20); }
bool JeSvDenZdravia(Date date) { return IsOn(date, April / 7); }
bool JeSvDenZeme(Date date) { return IsOn(date, April / 22); }
bool JeSvDenPriatelstva(Date date) { return IsOn(date, July / 30); }
bool JeHalloween(Date date) { return IsOn(date, October / 31); }
// The fourth Thursday moves from year to year (28 November in 2024), so both sides become plain
// day counts to be compared.
bool JeThanksgiving(Date date) { return sys_days(date) == sys_days(date.year() / November / Thursday[4]); }
bool JeIndependenceDay(Date date) { return IsOn(date, July / 4); }
bool JeVeteransDay(Date date) { return IsOn(date, November / 11); }
// clang-format on

} // namespace quorvex::Extensions
