/*
 * Follows achievements from the moment they are earned to the notice on the board and the medal on
 * their own screen, and covers that screen's scrolling and its sign-in button. The tests act
 * through the simulated player and read back what is visible, what was reported and what was
 * saved. Notices are shown only on the board, so the tests that expect one first go back there.
 */
#include "ui/screens/AchievementyGO.h"

#include "core/UITextManager.h"
#include "support/PlayingSmallBanks.h"

#include <set>

namespace quorvex {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

using enum AchievementsData::AvailableAchievements;

struct AchievementsScreen : PlayingSmallBanks {
    void Enter() { player.Tap("achievementsButton/trophy"); }

    static std::string NameOf(AchievementsData::AvailableAchievements achievement) {
        return UITextManager::Instance().GetAchievementLanguageData(achievement)->achievementName;
    }
    static bool NoticeShows() { return eyes::Sees("achievementNotice/panel"); }
    static bool OffersSignOut() {
        // Exactly one of the two buttons may show, so each call also checks that they never appear
        // together or go missing together.
        EXPECT_NE(eyes::Sees("achievements/sign-in"), eyes::Sees("achievements/sign-out"));
        return eyes::Sees("achievements/sign-out");
    }

    /// The rows that lie wholly within the list's window.
    static std::vector<std::string> RowsInView() {
        const Rect window = eyes::PlaceOf("achievements/list");
        std::vector<std::string> titles;
        for (const AchievementItemGO* row : eyes::AllLive<AchievementItemGO>()) {
            const Rect place = Engine::Current().scenes.ScreenRect(row->Object());
            // One pixel is taken off so that a row flush with the window's edge still counts as
            // inside. Only the points above and below the row's centre are tested, so its width
            // plays no part.
            const Vec2 halfHeight{0, place.size.y / 2 - 1};
            if (window.Contains(place.Centre() + halfHeight) && window.Contains(place.Centre() - halfHeight))
                titles.push_back(row->Object().name);
        }
        return titles;
    }
};

TEST_F(AchievementsScreen, DragAndWheelEachReachAll73AndStopAtTheEnds) {
    Enter();
    EXPECT_THAT(Reported(), ElementsAre("achievement_screen_open"));
    const std::vector<std::string> top = RowsInView();
    const Vec2 middle = eyes::PlaceOf("achievements/list").Centre();
    // The rows are noted before each scroll, 30 times over, and the set keeps a title that is seen
    // repeatedly from counting twice.
    const auto seenBy = [](const Action& scroll) {
        std::set<std::string> seen;
        for (int step = 0; step < 30; ++step) {
            for (const std::string& title : RowsInView())
                seen.insert(title);
            scroll();
        }
        return seen;
    };

    EXPECT_THAT(seenBy([&] { player.Drag(middle - Vec2{0, 350}, middle + Vec2{0, 350}); }), SizeIs(73));
    // Scrolling on at the far end must not pull the list out of its window, so as many rows are in
    // view there as at the top.
    EXPECT_THAT(RowsInView(), SizeIs(top.size()));
    EXPECT_THAT(seenBy([&] { player.Send({.kind = WindowEvent::Kind::Wheel, .position = middle, .wheel = 3}); }),
                SizeIs(73));
    // The wheel goes the opposite way from the drag and has to end on exactly the rows that were
    // there at the start.
    EXPECT_EQ(RowsInView(), top);

    player.Back();
    EXPECT_THAT(Windows(), ElementsAre("menu"));
}

TEST_F(AchievementsScreen, AnUnlockIsAnnouncedOnTheBoardTurnsItsMedalGoldAndIsConfirmed) {
    device.gameServices.signedIn = true;
    player.OpenField(1);
    player.Answer({Right, Right, Right, Right});
    EXPECT_THAT(Reported(), ElementsAre(StartsWith("basic_basic_minigame"),
                                        R"(achievement_unlocked achievement="Quorvex Newbie")"));
    // The unlock has been reported by now, but the notice is held back for as long as the summary
    // is open.
    EXPECT_FALSE(player.WaitUntil(NoticeShows, 10s)) << "it waits for the summary to close";

    player.CloseSummary();
    ASSERT_TRUE(player.WaitUntil(NoticeShows, 2s));
    EXPECT_EQ(eyes::Read("achievementNotice/name"), NameOf(Achievement_Quorvex_Newbie));
    EXPECT_THAT(Heard(), Contains("special_special_ability"));

    player.Back();
    Enter();
    EXPECT_EQ(eyes::Read("Quorvex Newbie/name"), NameOf(Achievement_Quorvex_Newbie));
    EXPECT_TRUE(eyes::TryFind("Quorvex Newbie/medal-gold"));
    EXPECT_FALSE(eyes::TryFind("Visitor/medal-gold"));
    EXPECT_THAT(player.Save().Table("ADATA"), ElementsAre("Quorvex Newbie|1|1"));
}

TEST_F(AchievementsScreen, NoticesWaitForTheBoardAndComeOneAtATimeWithoutTakingTheInput) {
    // One completed level has the achievements of all completed levels checked.
    player.Save().Run(SavedGame::SpecialProgress, "INSERT INTO DIARY VALUES (2), (3)");
    player.StartWithFieldsWon(4);
    player.OpenBonus(1);
    player.Tap("bonus/skip");
    player.Tap("payment/pay");
    // Ten seconds on the bonus screen bring no notice. Going back to the board releases them.
    EXPECT_FALSE(player.WaitUntil(NoticeShows, 10s));
    player.Back();

    for (const auto achievement :
         {Achievement_Avada_Kedavra, Achievement_You_shall_not_pass, Achievement_For_Narnia_and_for_Tumvel}) {
        ASSERT_TRUE(player.WaitUntil(NoticeShows, 2s));
        EXPECT_EQ(eyes::Read("achievementNotice/name"), NameOf(achievement));
        const Seconds shown = device.clock.elapsed;
        // Losing the input would also end this wait, and the time measured below would then fall
        // short.
        player.WaitUntil([&] { return !NoticeShows() || !player.TakesInput(); });
        // Each slide takes 0.5 s and the notice counts as visible for half of it, so 0.25 + 2 +
        // 0.25 = 2.5 s.
        EXPECT_NEAR((device.clock.elapsed - shown).count(), 2.5, 0.1) << "two seconds and half of each slide";
    }
    player.Wait(1s);
    EXPECT_FALSE(eyes::TryFind("achievementNotice"));
}

TEST_F(AchievementsScreen, TheSignOutButtonWaitsUntilThePlayerIsSignedIn) {
    Enter();
    // Drops the report of the screen's opening, so that the refusal below can be shown to report
    // nothing.
    Reported();
    player.Tap("achievements/sign-in");
    player.Reply(false);
    EXPECT_THAT(Reported(), IsEmpty());

    device.gameServices.acceptsSignIn = false;
    player.Tap("achievements/sign-in");
    player.Reply(true);
    // The yes alone does not change the button: while the service has not signed the player in,
    // the offer to sign in stays, even after ten seconds.
    player.Wait(10s);
    EXPECT_FALSE(OffersSignOut());
    device.gameServices.signedIn = true;
    // The open screen picks up a sign-in that completes later without another tap, here within 2.1
    // s.
    player.Wait(2100ms);
    EXPECT_TRUE(OffersSignOut());

    player.Tap("achievements/sign-out");
    player.Wait(10s);
    EXPECT_FALSE(OffersSignOut());
    EXPECT_THAT(Reported(), ElementsAre("game_services_sign_in", "game_services_sign_out"));

    device.gameServices.acceptsSignIn = true;
    player.Tap("achievements/sign-in");
    player.Reply(true);
    EXPECT_TRUE(OffersSignOut());
    player.Back();
    // TapNow is used because the button must be right at once, with no time for the screen to
    // correct itself.
    player.TapNow("achievementsButton/trophy");
    EXPECT_TRUE(eyes::TryFind("achievements/sign-out")) << "from the screen's first frame";
}

} // namespace
} // namespace quorvex
