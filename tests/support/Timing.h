#pragma once

#include "support/Player.h"

#include <gmock/gmock.h>

namespace quorvex {

/// Waits for something, and tells in seconds how long it took.
inline double SecondsUntil(Simulation& simulation, const std::function<bool()>& done) {
    const Seconds start = simulation.device.clock.elapsed;
    EXPECT_TRUE(simulation.WaitUntil(done, 5min)) << "it never happened";
    return (simulation.device.clock.elapsed - start).count();
}

inline double SecondsUntilInput(Player& player) {
    return SecondsUntil(player, [&player] { return player.TakesInput(); });
}

/// Matches a time, give or take the frames that the links of a chain may each round up to.
inline auto About(double seconds) {
    return testing::DoubleNear(seconds, 0.045);
}

} // namespace quorvex
