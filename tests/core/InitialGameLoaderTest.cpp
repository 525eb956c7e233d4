/*
 * Starts the whole game from various saves, board files and dates, and checks what the player
 * meets first: the intro, the block, the camera's place and the counters. Each test prepares the
 * save, the assets or the clock and only then starts the player, because these are read during the
 * start.
 */
#include "core/InitialGameLoader.h"

#include "core/SceneManager.h"
#include "platform/Errors.h"
#include "platform/engine/Camera.h"
#include "scenes/GameScenes.h"
#include "support/PlayingSmallBanks.h"
#include "support/Timing.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace quorvex {
namespace {

class StartingUp : public PlayingSmallBanks {
protected:
    // Left empty so that nothing has started before a test has made its preparations.
    void SetUp() override {}

    // Must be called before the start. The array is taken by reference because std::erase_if needs
    // the underlying vector and has to change the board itself.
    void KeepOnlyBlocks(const std::set<int>& kept) {
        assets.Edit("levels/board.json", [&kept](nlohmann::json& board) {
            std::erase_if(board["blocks"].get_ref<nlohmann::json::array_t&>(),
                          [&kept](const nlohmann::json& block) { return !kept.contains(block["block"].get<int>()); });
        });
    }

    static int Block() { return SceneManager::Instance().AktualnyTrojlevel(); }
    static float CameraX() { return Camera::Instance().Object().position.x; }
};

TEST_F(StartingUp, AFirstStartPlaysTheIntroOverTheLeftEndOfTheFirstBlock) {
    player.StartEngine();
    InstallGame(player.TheEngine());
    // The menu already exists under the intro but can't be seen yet, so the wait asks for its
    // existence and not for its sight.
    ASSERT_TRUE(player.WaitUntil([] { return eyes::TryFind("menu") != nullptr; }));
    EXPECT_FALSE(eyes::Sees("menu/play"));
    EXPECT_THAT(SecondsUntilInput(player), About(0.8));

    EXPECT_FALSE(eyes::TryFind("initial"));
    EXPECT_TRUE(eyes::Sees("menu/play"));
    EXPECT_THAT(Windows(), testing::ElementsAre("menu"));
    EXPECT_EQ(player.Hud(), (Hud{.lives = 5, .coins = 150, .dollars = 15}));
    EXPECT_EQ(Block(), 1);
    EXPECT_EQ(CameraX(), SceneManager::Instance().LavyLimitTrojlevelu());
    EXPECT_THAT(device.window.settings, testing::FieldsAre(true, true, 500));
}

TEST_F(StartingUp, TheCameraIsOnWhatIsToBePlayedNext) {
    player.StartWithFieldsWon(7);
    EXPECT_NEAR(eyes::PlaceOf("1_trojlevel/8").Centre().x, 540, 1);

    // Winning all 20 fields does not open the next block by itself: the camera goes to the right
    // end of block 1. Only the row added to the special progress below moves the start on to block
    // 2 and field 21.
    player.StartWithFieldsWon(20);
    EXPECT_EQ(Block(), 1);
    EXPECT_EQ(CameraX(), SceneManager::Instance().PravyLimitTrojlevelu());

    player.Save().Run(SavedGame::SpecialProgress, "INSERT INTO TRAVEL VALUES (1, 1)");
    Restart();
    EXPECT_EQ(Block(), 2);
    EXPECT_TRUE(eyes::Sees("2_trojlevel/21/marker"));
}

TEST_F(StartingUp, EveryLowerBlockIsTriedWhenThePlayersOwnIsMissing) {
    KeepOnlyBlocks({1, 3, 6});
    // After 85 wins the next field is 86, in block 5. Blocks 5 and 4 are gone, so 3 is taken, and
    // the higher block 6 is not considered.
    player.StartWithFieldsWon(85);

    EXPECT_EQ(Block(), 3);
    EXPECT_EQ(CameraX(), 0);
}

TEST_F(StartingUp, WithNoBlockToStartOnTheGameEndsAndSaysWhy) {
    // A new player belongs to block 1, and there is no lower block to fall back on.
    KeepOnlyBlocks({2});

    EXPECT_THAT([this] { player.Start(); }, testing::ThrowsMessage<AssetError>(testing::HasSubstr("board.json")));
}

TEST_F(StartingUp, AHolidayPaysOneDollarOnce) {
    device.clock.SetNow(std::chrono::sys_days(std::chrono::October / 31 / 2026) + 12h);
    for (int start = 0; start < 2; ++start) {
        player.Start();
        // The 15 dollars of a new game plus one. The second start on the same day adds nothing.
        EXPECT_EQ(player.Hud().dollars, 16);
    }
}

} // namespace
} // namespace quorvex
