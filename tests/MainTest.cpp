#include "platform/Errors.h"
#include "platform/desktop/Files.h"
#include "support/Player.h"
#include "support/Process.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace quorvex {
namespace {

using namespace testing;

/// Logical pixels to a real one. The window is small so that the sanitizers can draw it.
constexpr int shrink = 4;
constexpr int windowWidth = 1080 / shrink;
constexpr int windowHeight = 1920 / shrink;

/// The program itself, as a shell starts it, cut off from the desktop of whoever runs the tests.
struct RealBinary : Test {
    Process Launch(const std::vector<std::string>& options = {}) const {
        std::vector<std::string> command{"env", "-i", "SDL_AUDIODRIVER=dummy", "DISPLAY=" + display};
        command.insert(command.end(), {"DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent", QUORVEX_BINARY});
        command.insert(command.end(), {"--data-dir", data.Path()});
        command.insert(command.end(), options.begin(), options.end());
        return Process(command);
    }

    TemporaryFolder data;
    std::string display;
};

TEST_F(RealBinary, AnswersItsOptionsWithoutADisplay) {
    for (const auto& [option, answer] : {std::pair("--help", "--data-dir DIR"), std::pair("--version", "Quorvex 1.")}) {
        Process game = Launch({option});
        EXPECT_EQ(game.Finish(), 0);
        EXPECT_THAT(game.Output(), HasSubstr(answer));
    }

    Process game = Launch({"--sideways"});
    EXPECT_EQ(game.Finish(), 2);
    EXPECT_THAT(game.Errors(), MatchesRegex("quorvex: [^\n]*--sideways[^\n]*\n"));
}

TEST_F(RealBinary, SaysThatThereIsNoDisplay) {
    Process game = Launch();
    EXPECT_EQ(game.Finish(), 1);
    EXPECT_THAT(game.Errors(), HasSubstr("quorvex: there is no display"));
}

/// Where the things to click are, learnt from the scripted player so that the layout is free to change.
struct Landmarks {
    Landmarks() {
        Player player;
        player.Start();
        play = eyes::PlaceOf("menu/play").Centre();
        player.GoToBoard();
        field = eyes::PlaceOf("1").Centre();
        player.OpenField(1);
        hint = eyes::PlaceOf("choice/brain").Centre();
        answer = eyes::PlaceOf("choice/answer0").Centre();
    }

    Vec2 play;
    Vec2 field;
    Vec2 hint;
    Vec2 answer;
};

/// The game fills a virtual display of its own, and is watched through what it saves.
struct RealBinaryOnADisplay : RealBinary {
    void SetUp() override {
        ASSERT_TRUE(Eventually([this] { return server.Output().ends_with('\n') || !server.IsRunning(); }));
        ASSERT_TRUE(server.IsRunning()) << "Xvfb does not start: " << server.Errors();
        display = fmt::format(":{}", std::stoi(server.Output()));
        ReplaceFile(data.Path() / "preferences.json", R"({"suTutorialneSpravyPovolene": 0})");
    }

    Process Open() const { return Launch({"--window", fmt::format("{}x{}", windowWidth, windowHeight)}); }

    /// Reads a copy, because a reader's lock could get in the game's way. Nothing when the copy was torn by a write.
    std::optional<int> Saved(const std::string& key, const std::string& table = "ASTDATA") const {
        const TemporaryFolder folder;
        const SavedGame copy(folder.Path());
        for (const SavedGame::File file : {SavedGame::Player, SavedGame::Statistics})
            copy.Overwrite(file, SavedGame(data.Path()).Bytes(file));
        std::optional<int> value;
        Attempt([&] { value = std::stoi(copy.Value(key, table)); });
        return value;
    }

    /// The game ignores clicks while it moves, so they are repeated until they have had their effect.
    AssertionResult ClickUntil(Process& game, const std::vector<Vec2>& places, const std::function<bool()>& done) {
        std::vector<std::string> clicks{"env", "DISPLAY=" + display, "xdotool"};
        for (const Vec2 place : places)
            clicks.insert(clicks.end(), {"mousemove", std::to_string(std::lround(place.x / shrink)),
                                         std::to_string(windowHeight - std::lround(place.y / shrink)), "mousedown", "1",
                                         "mouseup", "1"});

        bool worked = false;
        Eventually([&] { return (worked = done()) || !game.IsRunning() || Process(clicks).Finish() != 0; }, 200ms);
        return AssertionResult(worked) << "the game said: " << game.Errors();
    }

    Process server{{"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0",
                    fmt::format("{}x{}x24", windowWidth, windowHeight)}};
};

TEST_F(RealBinaryOnADisplay, PlaysAFieldByRealClicksAndClosesWithItsProgressOnDisk) {
    const Landmarks at;
    Process game = Open();
    ASSERT_TRUE(ClickUntil(game, {at.play, at.field}, [this] { return Saved("pocetZacatychBasicPolicok") == 1; }));
    ASSERT_TRUE(ClickUntil(game, {at.hint}, [this] { return Saved("pocetPouzitiHintuMozog") > 0; }));
    ASSERT_TRUE(ClickUntil(game, {at.answer}, [this] { return Saved("pocetUkoncenychBasicPolicok") == 1; }));
    EXPECT_EQ(game.Terminate(), 0);
    EXPECT_EQ(game.Errors(), "");

    // The hint gave one right answer, and the rest were guesses.
    const int right = Saved("pocetVsetkychUspesnychBasicOdpovedi").value();
    EXPECT_GE(right, 1);
    EXPECT_EQ(Saved("lives", "PDATA"), 5 - (4 - right));
    EXPECT_EQ(Saved("pocetZodpovedanychBasicPolicok", "PDATA"), right >= 3 ? 1 : 0);
    EXPECT_LT(Saved("coins", "PDATA").value(), 150);
    EXPECT_GT(Saved("casStravenyVHre"), 0) << "closing pauses first, which counts the time played";

    const SavedGame save(data.Path());
    for (const SavedGame::File file : SavedGame::allFiles)
        EXPECT_THAT(save.Rows(file, "PRAGMA integrity_check"), ElementsAre("ok"));
}

TEST_F(RealBinaryOnADisplay, ASecondCopyOnTheSameFolderSaysSoAndLeavesTheFirstAlone) {
    Process first = Open();
    ASSERT_TRUE(Eventually([&] { return Saved("pocetOtvoreniHry") == 1 || !first.IsRunning(); }));

    // On a display its message box would wait for a reader.
    display.clear();
    Process second = Open();
    EXPECT_EQ(second.Finish(), 1);
    EXPECT_THAT(second.Errors(), StartsWith("quorvex: " + data.Path().string() + ": the game is already running"));
    EXPECT_EQ(first.Terminate(), 0) << first.Errors();
}

} // namespace
} // namespace quorvex
