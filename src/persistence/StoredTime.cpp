/*
 * Writes a UTC time as twelve digits and reads it back. Writing drops the century and reading
 * restores it from the current clock, so the same text can mean another year once the window has
 * moved.
 */
#include "persistence/StoredTime.h"

#include "platform/Platform.h"

#include <fmt/format.h>

#include <algorithm>

namespace quorvex {

namespace {

using namespace std::chrono;

// The remainder of a negative number is negative in C++, so 100 is added: -1 gives 99.
int LastTwoDigits(int fullYear) {
    return (fullYear % 100 + 100) % 100;
}

/// The window moves on with the clock, so that a time just written never reads back a century early.
year FullYear(int twoDigits) {
    const int thisYear = static_cast<int>(year_month_day(floor<days>(UtcNow())).year());
    const int lastYear = std::max(2029, thisYear + 1);
    // Steps back from the last year of the window: with 2029, 25 lies 4 years back and gives 2025,
    // while 30 lies 99 back and gives 1930.
    return year(lastYear - LastTwoDigits(lastYear - twoDigits));
}

} // namespace

std::string FormatStoredTime(UtcTime time) {
    const sys_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(time - midnight);
    return fmt::format("{:02}{:02}{:02}{:02}{:02}{:02}", static_cast<unsigned>(date.day()),
                       static_cast<unsigned>(date.month()), LastTwoDigits(static_cast<int>(date.year())),
                       clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::optional<UtcTime> ParseStoredTime(std::string_view text) {
    if (text.size() != 12 || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;

    const auto field = [text](std::size_t index) { return (text[2 * index] - '0') * 10 + (text[2 * index + 1] - '0'); };
    const year_month_day date = FullYear(field(2)) / field(1) / field(0);
    const hours hour(field(3));
    const minutes minute(field(4));
    const seconds second(field(5));
    // Two digits can hold up to 99, and a date such as 31 February has valid digits too, so the
    // ranges are checked before adding up.
    if (!date.ok() || hour >= 24h || minute >= 60min || second >= 60s)
        return std::nullopt;
    return sys_days(date) + hour + minute + second;
}

} // namespace quorvex
