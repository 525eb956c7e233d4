#pragma once

#include "support/Player.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quorvex {

/// A story of play. It begins at the menu of a first start, with the tutorials turned down, and fails if the game has
/// complained on the console by its end.
class Playing : public testing::Test {
protected:
    void SetUp() override { player.Start(); }
    void TearDown() override { EXPECT_THAT(device.console.lines, testing::IsEmpty()); }

    void Restart() { player.Start(); }

    Player player;
    FakePlatform& device = player.device;
};

} // namespace quorvex
