/*
 * Plays the university screen through taps, reading what the player would see and what the game
 * reports. Enter must come first, because it restarts the game and opens the screen through the
 * shop; a test that needs other saved values or another time sets them before it. Reported hands
 * over the events since its last call, so a call whose result is dropped just clears the list.
 */
#include "gameplay/screens/UniverzitaGO.h"

#include "core/GV.h"
#include "support/PlayingSmallBanks.h"

namespace quorvex {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;
using testing::StartsWith;

struct University : PlayingSmallBanks {
    /// Starts the game afresh.
    void Enter() {
        Restart();
        player.Tap("menu/shop");
        player.Tap("shop/enter");
    }

    /// A student's state, by the colour of the frame, and the price or time under it.
    static std::string Student(int number) {
        const std::string path = fmt::format("university/student{}", number);
        const Colour colour = eyes::ImageOf(path + "/student-frame").colour;
        // Exactly one of price and time may be visible, or the text returned below would describe
        // a student who is for sale and studying at once.
        EXPECT_NE(eyes::Sees(path + "/price"), eyes::Sees(path + "/time"));
        if (colour == GV::SivaFarba)
            return "costs " + eyes::Read(path + "/price");
        return (colour == GV::ZakladnaFarba ? "ready " : "studies ") + eyes::Read(path + "/time");
    }
};

TEST_F(University, TheFirstStudentIsFreeAndPaysAfterEachSpellOfStudy) {
    Enter();
    EXPECT_THAT(Reported(), ElementsAre("store_screen_open", "university_screen_open"));
    EXPECT_EQ(Student(1), "ready 0:00");
    player.Tap("student1");
    EXPECT_EQ(Student(1), "studies 150:00");
    player.Wait(61s);
    // A tap during study pays nothing and reports nothing: the 150 coins plus one reward of 10
    // stay at 160.
    player.Tap("student1");
    EXPECT_THAT(Student(1), AnyOf("studies 148:59", "studies 149:00"));
    EXPECT_EQ(player.Hud().coins, 160);

    player.Wait(149min + 1s);
    EXPECT_EQ(Student(1), "ready 0:00");
    player.Tap("student1");
    EXPECT_EQ(player.Hud().coins, 170);
    EXPECT_THAT(Reported(), AllOf(SizeIs(2), Each(R"(student_study student="student1")")));

    player.Back();
    EXPECT_THAT(Windows(), ElementsAre("obchod"));
    EXPECT_TRUE(eyes::Sees("shop/enter"));
}

TEST_F(University, AStudentIsBoughtOnceAndStudiesWhileTheGameIsClosed) {
    player.Save().SetValue("dollars", "49");
    Enter();
    Reported();
    // With 49 dollars, student6 at 50 is out of reach. student4 takes 30, its second tap neither
    // charges nor pays, and the 19 left fall short of student3 at 20.
    for (const char* student : {"student6", "student4", "student4", "student3"})
        player.Tap(student);
    EXPECT_EQ(player.Hud(), (Hud{.lives = 5, .coins = 150, .dollars = 19}));
    EXPECT_EQ(Student(3), "costs 20");
    EXPECT_EQ(Student(4), "studies 150:00");
    EXPECT_EQ(Student(6), "costs 50");
    EXPECT_THAT(Reported(), ElementsAre(R"(student_unlock student="student4")"));

    device.clock.SetNow(device.clock.Now() + 24h);
    Enter();
    EXPECT_EQ(Student(4), "ready 0:00");
    EXPECT_EQ(eyes::Read("student4/reward"), "+30");
    player.Tap("student4");
    EXPECT_EQ(player.Hud(), (Hud{.lives = 5, .coins = 180, .dollars = 19}));
}

TEST_F(University, ATimeThatCannotBeReadCountsAsReadyAndTheCollectionRepairsIt) {
    // Day 32 makes the stored time unreadable. Collecting at 12:00 replaces it with a time 150
    // minutes ahead, 14:30.
    player.Save().SetValue("student2NextRefill", "320126000000");
    Enter();
    EXPECT_EQ(Student(2), "ready 0:00");

    player.Tap("student2");
    EXPECT_EQ(player.Hud(), (Hud{.lives = 5, .coins = 160, .dollars = 15}));
    EXPECT_THAT(player.Save().Value("student2NextRefill"), StartsWith("1006261430"));
}

TEST_F(University, AStudyingStudentJoinsTheNotificationsAndOpeningEachIsReported) {
    Enter();
    player.Tap("student1");
    player.Back();
    // One more life slot leaves the lives below their maximum, which gives the refill notification
    // something to announce.
    player.Tap("lifeSlot/buy");
    Reported();
    player.GoToBackground();
    for (const Notification& notification : device.notifications.Pending())
        device.notifications.opened.Raise(notification, false);

    const auto reminder = StartsWith("no_forget_inactive_reminder");
    EXPECT_THAT(Reported(),
                ElementsAre("life_refill_notif", "university_finished_studies_notif", reminder, reminder, reminder));
}

} // namespace
} // namespace quorvex
