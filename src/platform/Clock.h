#pragma once

#include "platform/Time.h"

namespace quorvex {

/// The only source of time in the game.
class Clock {
public:
    virtual ~Clock() = default;

    /// Time since some fixed moment. It never jumps, whatever happens to the calendar.
    virtual Seconds Elapsed() const = 0;
    /// Time since the machine started, asleep or awake. It never jumps either.
    virtual Seconds SinceBoot() const = 0;

    virtual UtcTime Now() const = 0;
    virtual LocalTime LocalNow() const = 0;
};

} // namespace quorvex
