/*
 * Lets a seeded random player loose on the game for a set time per seed, and checks separately
 * that even a player without skill finishes a word of the travel puzzle. The seed alone picks the
 * starting save, the screen size and whether the preferences are wiped, so one number fixes the
 * whole setup. The save has to be laid down before play begins, and the same balances go to the
 * RandomPlayer, which would otherwise start from other figures than the game.
 */
#include "support/PlayingSmallBanks.h"
#include "support/RandomPlayer.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace quorvex {
namespace {

// Takes fractions too, so QUORVEX_HOURS=0.5 plays each seed for half an hour. A value that does
// not begin with a number makes std::stod throw while the constants below are being set, before a
// test can run.
double FromEnvironment(const char* name, double fallback) {
    const char* value = std::getenv(name);
    return value ? std::stod(value) : fallback;
}

// For a longer hunt: QUORVEX_FIRST_SEED=100 QUORVEX_SEEDS=50 QUORVEX_HOURS=2 ./test.sh -R RandomPlay
const int firstSeed = static_cast<int>(FromEnvironment("QUORVEX_FIRST_SEED", 0));
const int seeds = static_cast<int>(FromEnvironment("QUORVEX_SEEDS", 8));
const Seconds timePerSeed = FromEnvironment("QUORVEX_HOURS", 1) * 1h;

/// The seeds take these in turn. The first is a first start.
constexpr auto saves = std::to_array<Auditor::Balances>({
    {},
    {.lives = 1, .coins = 15, .dollars = 1, .fieldsWon = 3},
    {.fieldsWon = 19},
    {.lives = 0, .dollars = 200, .fieldsWon = 40},
    {.coins = 5000, .dollars = 60, .fieldsWon = 78},
    {.lives = 2, .coins = 0, .dollars = 0, .fieldsWon = 120},
    {.lives = 9, .maxLives = 9, .coins = 990, .fieldsWon = 159},
    {.coins = 400, .dollars = 40, .fieldsWon = 179},
});

void LayDown(Player& player, const Auditor::Balances& balances) {
    player.StartWithFieldsWon(balances.fieldsWon);
    // Stopped before the values are overwritten, so that no running game stands between them and
    // the next start.
    player.StopEngine();
    const SavedGame save = player.Save();
    save.SetValue("lives", std::to_string(balances.lives));
    save.SetValue("maxLives", std::to_string(balances.maxLives));
    save.SetValue("coins", std::to_string(balances.coins));
    save.SetValue("dollars", std::to_string(balances.dollars));
    // Enough of every bonus level to open the travel puzzles, and too little to complete it.
    save.Run(SavedGame::SpecialProgress, "WITH RECURSIVE level(id) AS (VALUES (1) UNION SELECT id + 1 FROM level WHERE "
                                         "id < 28) INSERT INTO SPECIAL SELECT id, 20, 20, 6 FROM level");
}

class RandomPlay : public testing::TestWithParam<int> {};

// The default seeds 0 to 7 use each save once, and seed 8 would begin again with the first. Seeds
// 1, 4 and 7 get the 1080 by 2400 screen; 0, 2 and 7 start with cleared preferences.
TEST_P(RandomPlay, BreaksNothing) {
    const int seed = GetParam();
    const Auditor::Balances& save = saves.at(seed % saves.size());

    Player player;
    if (seed % 3 == 1)
        player.device.graphics.screen = player.device.window.safeArea.size = {1080, 2400};
    if (save.fieldsWon > 0)
        LayDown(player, save);
    if (save.fieldsWon == 0 || seed % 5 == 2)
        player.device.preferences.saved.clear();

    RandomPlayer randomPlayer(player, save, seed);
    randomPlayer.Play(timePerSeed);
    fmt::print("{}\n", randomPlayer.Tally());
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomPlay, testing::Range(firstSeed, firstSeed + seeds),
                         testing::PrintToStringParamName());

using RandomPlayInAPuzzle = PlayingSmallBanks;

TEST_F(RandomPlayInAPuzzle, SpellsTheRightLettersOnceLivesOutlastTheWrongOnes) {
    SaveBonusResults(1, 30, 20, 12);
    player.Save().SetValue("maxLives", "16");
    player.Save().SetValue("lives", "16");
    RandomPlayer randomPlayer(player, {.lives = 16, .maxLives = 16, .fieldsWon = 20}, 1);
    player.StartWithFieldsWon(20);
    player.OpenPulley();
    player.Tap("blockSummary/action");
    // Uses up the wrong letters first, so that only right ones are left to tap.
    while (player.HasLetterLeft(false))
        player.Tap(player.LetterPath(false));

    // With no skill it reaches for a wrong letter every time, and none is left.
    const std::string clue = player.Question();
    randomPlayer.PlayOn(10, 0);
    EXPECT_TRUE(player.WaitUntil([&] { return player.Question() != clue; }, 5s)) << "the word was left unfinished";
}

} // namespace
} // namespace quorvex
