#pragma once

#include "platform/Clock.h"

#include <ctime>

namespace quorvex {

/// The machine's own clocks and time zone.
class SystemClock : public Clock {
public:
    Seconds Elapsed() const override { return std::chrono::steady_clock::now() - start; }

    Seconds SinceBoot() const override {
        timespec now{};
        clock_gettime(CLOCK_BOOTTIME, &now);
        return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
    }

    UtcTime Now() const override { return std::chrono::floor<UtcTime::duration>(std::chrono::system_clock::now()); }

    LocalTime LocalNow() const override { return InLocalTime(Now()); }

    /// The wall clock's time at a moment, by the machine's time zone with its changes of daylight-saving time.
    static LocalTime InLocalTime(UtcTime moment) {
        const std::time_t time = std::chrono::system_clock::to_time_t(moment);
        std::tm local{};
        localtime_r(&time, &local);
        return LocalTime(std::chrono::seconds(time + local.tm_gmtoff));
    }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

} // namespace quorvex
