#pragma once

#include "platform/Clock.h"

#include <ctime>

namespace quorvex {

/// The machine's own clocks and time zone.
class SystemClock : public Clock {
public:
    Seconds Elapsed() const override { return std::chrono::steady_clock::now() - start; }

    UtcTime Now() const override { return std::chrono::floor<UtcTime::duration>(std::chrono::system_clock::now()); }

    LocalTime LocalNow() const override {
        const std::time_t now = std::chrono::system_clock::to_time_t(Now());
        std::tm local{};
        localtime_r(&now, &local);
        return LocalTime(std::chrono::seconds(now + local.tm_gmtoff));
    }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

} // namespace quorvex
