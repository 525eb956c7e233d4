/*
 * Plays the main menu with taps and the back key, then compares the list of open windows with what
 * can be seen on the screen. An empty list means the board, which is why the play button has no
 * window of its own here. The last two tests send input at moments when it must be lost.
 */
#include "core/GameManagerGO.h"

#include "core/EventManagerGO.h"
#include "core/SceneManager.h"
#include "support/Playing.h"

#include <gmock/gmock.h>

namespace quorvex {
namespace {

using testing::ElementsAre;

using MainMenu = Playing;

const std::vector<std::string>& OpenWindows() {
    return SceneManager::Instance().ActiveWindows();
}

TEST_F(MainMenu, EachButtonOpensItsScreenAndBothWaysBackReturn) {
    const std::map<std::string, std::vector<std::string>> windowsBehind{
        {"menu/play", {}},
        {"menu/shop", {"obchod"}},
        {"menu/settings", {"nastavenia"}},
        {"achievementsButton/trophy", {"achievementy"}},
    };
    for (const bool byKey : {true, false}) {
        for (const auto& [button, windows] : windowsBehind) {
            SCOPED_TRACE(button);
            player.Tap(button);
            EXPECT_EQ(OpenWindows(), windows);
            EXPECT_EQ(eyes::Sees("background"), !windows.empty());
            EXPECT_FALSE(eyes::TryFind("achievementsButton"));

            // The two rounds of the outer loop differ only here: the first returns by the key, the
            // second by the button on the screen.
            byKey ? player.Back() : player.Tap("backButton/back");
            EXPECT_THAT(OpenWindows(), ElementsAre("menu"));
            EXPECT_FALSE(eyes::TryFind("backButton"));
        }
    }
    // Eight trips leave six events, so not every trip sends one.
    EXPECT_EQ(device.analytics.events.size(), 6U);

    // On the menu itself the back key has nowhere to return to and must not end the game.
    player.Back();
    EXPECT_TRUE(player.TheEngine().IsRunning());
    EXPECT_TRUE(eyes::Sees("menu/play"));
}

TEST_F(MainMenu, ASecondButtonOrTheBackKeyIsLostWhileTheFirstPlays) {
    player.TapNow("menu/shop");
    player.TapNow("menu/settings");
    player.BackNow();
    player.Wait(3s);

    EXPECT_THAT(OpenWindows(), ElementsAre("obchod"));
}

TEST_F(MainMenu, TheOneSwitchBlocksButtonsFieldsDragsAndTheBackKey) {
    player.GoToBoard();
    // The field's place is kept because the drag of 800 to the left would move it if the board
    // still listened.
    const Rect field = eyes::PlaceOf("1_trojlevel/1");

    SwitchInputOff();
    player.TapNow("backButton/back");
    player.TapAt(field.Centre());
    player.Drag({900, 1400}, {100, 1400});
    player.BackNow();
    SwitchInputOn();
    player.Wait(2s);
    EXPECT_THAT(OpenWindows(), testing::IsEmpty());
    EXPECT_EQ(eyes::PlaceOf("1_trojlevel/1"), field);

    // The same key works once input is on again, so it was the switch that silenced it before.
    player.Back();
    EXPECT_THAT(OpenWindows(), ElementsAre("menu"));
}

} // namespace
} // namespace quorvex
