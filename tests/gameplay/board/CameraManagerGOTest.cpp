/*
 * Plays the board through a simulated player and checks where the camera rests, which field
 * carries the marker and which fields accept a tap. Tests begin from a save with some fields won.
 * The camera's position, marker opacity and field colour are then read back from the scene, either
 * during the motion after a win or once it has settled.
 */
#include "gameplay/board/CameraManagerGO.h"

#include "core/GV.h"
#include "core/SceneManager.h"
#include "support/Playing.h"
#include "support/Timing.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace quorvex {
namespace {

class BoardCamera : public Playing {
protected:
    static float X() { return CameraManagerGO::Instance().Object().position.x; }
    // A marker counts only when its alpha is exactly 255, so one that is part-way through a fade
    // is not marked. TryFind runs first, so ImageOf is not asked about a path that does not exist.
    static bool IsMarked(const std::string& piece) {
        const std::string marker = fmt::format("1_trojlevel/{}/marker", piece);
        return eyes::TryFind(marker) && eyes::ImageOf(marker).colour.a == 255;
    }
    static bool IsLit(int field) {
        return eyes::ImageOf(fmt::format("1_trojlevel/{}", field)).colour == GV::ZakladnaFarba;
    }

    // Returns as soon as the summary is gone, without settling, so that the caller can time the
    // motion that follows.
    void WinAndLeaveTheSummary(int field) {
        player.OpenField(field);
        player.Answer({Right, Right, Right, Right});
        player.TapNow("fieldResult/next");
        player.WaitUntil([] { return !eyes::TryFind("fieldResult"); });
    }
};

TEST_F(BoardCamera, AfterAWinItShowsTheStarMovesTheMarkerOnAndOnlyThenTakesInput) {
    player.StartWithFieldsWon(6);
    WinAndLeaveTheSummary(7);
    const float start = X();

    // The waits run in sequence, so their order matters: about 0.3 s to the star, 0.65 s more
    // until the camera moves and 1.65 s more until input, roughly 2.6 s in total.
    EXPECT_THAT(SecondsUntil(player, [this] { return player.StarOn(7) == Star::Gold; }), About(0.3));
    EXPECT_TRUE(IsMarked("7"));
    // This key press comes before the board takes input; the missing menu at the end shows that it
    // was ignored.
    player.BackNow();
    EXPECT_THAT(SecondsUntil(player, [start] { return X() != start; }), About(0.15 + 0.5));
    EXPECT_FALSE(IsMarked("7") || IsMarked("8"));
    EXPECT_THAT(SecondsUntilInput(player), About(1.5 + 0.15));

    EXPECT_TRUE(IsMarked("8"));
    EXPECT_NEAR(eyes::PlaceOf("1_trojlevel/8").Centre().x, 540, 1);
    EXPECT_FALSE(eyes::TryFind("menu"));
}

TEST_F(BoardCamera, TheBlocksLastFieldLeadsToThePulley) {
    player.StartWithFieldsWon(19);
    EXPECT_FALSE(IsMarked("1_20"));
    WinAndLeaveTheSummary(20);
    player.Settle();

    EXPECT_TRUE(IsMarked("1_20"));
    EXPECT_EQ(X(), SceneManager::Instance().PravyLimitTrojlevelu());
}

TEST_F(BoardCamera, OnlyTheFieldAfterTheLastWonOneTakesATap) {
    player.StartWithFieldsWon(2);
    EXPECT_TRUE(IsLit(2) && IsLit(3) && !IsLit(4));

    player.OpenField(2);
    player.OpenField(4);
    player.OpenBonus(1);
    player.OpenPulley();
    EXPECT_FALSE(SceneManager::Instance().AreAnyWindowsActive());

    player.WinField(3);
    EXPECT_TRUE(IsLit(4));
    player.WinField(4);
    player.OpenBonus(1);
    EXPECT_THAT(SceneManager::Instance().ActiveWindows(), testing::ElementsAre("bonus"));
}

TEST_F(BoardCamera, ItsViewEndsAtTheLandscapesEdges) {
    CameraManagerGO& camera = CameraManagerGO::Instance();
    camera.ZamierKameruNaBasicPole(-1000);
    EXPECT_NEAR(eyes::PlaceOf("leftLimit").min.x, 0, 1);
    // Both targets lie far outside the landscape, so the camera has to be held at its limits: the
    // left marker lands on screen pixel 0 and the right one on 1080.
    camera.ZamierKameruNaBasicPole(1000);
    EXPECT_NEAR(eyes::PlaceOf("rightLimit").min.x, 1080, 1);
}

TEST_F(BoardCamera, AMarkerOfNeitherSideIsReportedAndMovesNoLimit) {
    const float left = SceneManager::Instance().LavyLimitTrojlevelu();
    player.LoadScene("stray",
                     [](SceneObject& root) { root.Add<CameraLimitTrojlevelu>(CameraLimitTrojlevelu::Side{}); });

    EXPECT_EQ(SceneManager::Instance().LavyLimitTrojlevelu(), left);
    EXPECT_THAT(std::exchange(device.console.lines, {}), testing::ElementsAre("limity levelov nie su nastavene"));
}

} // namespace
} // namespace quorvex
