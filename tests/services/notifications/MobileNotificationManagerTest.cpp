/*
 * Checks the local notifications that are planned when the game goes to the background: the next
 * life, the first student to finish and three reminders on different days. They are removed again
 * on return or restart, and opening one that arrived in the background is reported as an analytics
 * event. The tests set up stored times, the clock, the random seed or the settings, send the game
 * away and inspect what the simulated device has pending.
 */
#include "services/notifications/MobileNotificationManager.h"

#include "core/SettingsManager.h"
#include "core/UITextManager.h"
#include "persistence/DatabaseManager.h"
#include "persistence/SessionManager.h"
#include "persistence/StoredTime.h"
#include "support/Simulation.h"

#include <gmock/gmock.h>

namespace quorvex {
namespace {

using namespace std::chrono;
using testing::ElementsAre;
using testing::IsEmpty;

struct LocalNotifications : testing::Test, Simulation {
    LocalNotifications() { Restart(); }

    void Restart() {
        UILanguageSO texts;
        texts.notifikaciaZivotNadpis = "Life";
        texts.notifikaciaZivotPopis = "A life is back";
        texts.notifikaciaUniverzitaNadpis = "Student";
        texts.notifikaciaUniverzitaPopis = "A student is done";
        // Each list of reminders has a single entry, so a random choice among the texts cannot
        // change the expected titles.
        texts.firstNoActivityReminderNotifikacie = {{"First", "Evening"}};
        texts.secondNoActivityReminderNotifikacie = {{"Second", "Morning"}};
        texts.thirdNoActivityReminderNotifikacie = {{"Third", "Noon"}};
        StartEngine();
        LoadScene("main", [texts](SceneObject& root) {
            root.Add<UITextManagerGO>(std::vector{texts});
            root.Add<MobileNotificationManagerGO>();
        });
    }

    /// The titles of what is pending while the game is away, which it then returns from.
    std::vector<std::string> TitlesWhileAway() {
        GoToBackground();
        std::vector<std::string> titles;
        // The titles are copied before the return, because coming back empties the pending list.
        for (const auto& each : scheduled)
            titles.push_back(each.notification.title);
        ReturnToForeground();
        return titles;
    }

    // Stores the time a student finishes under a key such as student1NextRefill; a negative
    // duration gives a time already past.
    static void Studies(const std::string& student, seconds left) {
        Database().SetPlayerData(student + "NextRefill", FormatStoredTime(UtcNow() + left));
    }
    static void LoseALife(seconds refillIn) {
        // A refill time alone announces nothing while lives are full, so a life has to be taken as
        // well.
        Session().AddLives(-1);
        Session().SetNextLifeRefill(UtcNow() + refillIn);
    }

    std::vector<FakeNotifications::Scheduled>& scheduled = device.notifications.scheduled;
};

TEST_F(LocalNotifications, TheNextLifeAndTheFirstStudentToFinishAreAnnounced) {
    LoseALife(5min);
    Studies("student1", -1h);
    Studies("student3", 2h);
    Studies("student6", 1h);
    GoToBackground();

    // Five are expected: one life, one student and three reminders. The later checks index into
    // the list, so a wrong size has to stop the test here.
    ASSERT_EQ(scheduled.size(), 5U);
    EXPECT_EQ(scheduled[0].notification.body, "A life is back");
    EXPECT_NEAR(std::get<Seconds>(scheduled[0].when).count(), 300, 0.1);
    EXPECT_EQ(scheduled[1].notification.body, "A student is done");
    // One student finished an hour ago and another needs two hours, so the one with 3600 seconds
    // left is announced.
    EXPECT_NEAR(std::get<Seconds>(scheduled[1].when).count(), 3600, 0.1);
}

TEST_F(LocalNotifications, OnlyRemindersAreLeftWhenThereIsNothingToWaitFor) {
    // The pending order is morning, noon, evening, whatever days the reminders fall on.
    const auto onlyReminders = ElementsAre("Second", "Third", "First");
    Session().SetNextLifeRefill(UtcNow() + 5min);
    EXPECT_THAT(TitlesWhileAway(), onlyReminders) << "lives are full";

    LoseALife(-1s);
    Studies("student1", -1s);
    EXPECT_THAT(TitlesWhileAway(), onlyReminders) << "both times have passed";

    Studies("student1", 1h);
    // The first student alone would be announced in an hour, but a single unreadable time drops
    // the student notification altogether.
    Database().SetPlayerData("student2NextRefill", "soon");
    EXPECT_THAT(TitlesWhileAway(), onlyReminders) << "one student's time does not parse";
}

TEST_F(LocalNotifications, RemindersFallOnThreeDifferentLocalDaysInAnyOrder) {
    // It is 10 March here, and already the next day in UTC.
    device.clock.SetNow(sys_days(2026y / March / 11) + 4h);
    device.clock.utcOffset = -5h;
    std::set<int> morningShifts;
    // The seed is changed before each restart so that the draws of days differ between rounds.
    for (device.system.seed = 1; device.system.seed <= 40; ++device.system.seed) {
        Restart();
        GoToBackground();
        std::vector<int> shifts;
        for (const hours hour : {10h, 12h, 18h}) {
            // The number of shifts collected so far doubles as the index, so entry 0 is checked
            // against 10:00, entry 1 against 12:00 and entry 2 against 18:00. A shift of 3 in the
            // morning means 13 March at 10:00.
            const auto& [when, reminder] = scheduled.at(shifts.size());
            shifts.push_back(std::get<int>(reminder.userInfo.at("daysShift")));
            EXPECT_EQ(std::get<LocalTime>(when), local_days(2026y / March / 10) + days(shifts.back()) + hour);
        }
        // The three days come from separate groups: day 1, day 2 or 3, and day 4 or 5. Two
        // reminders can therefore not share a day.
        EXPECT_THAT(shifts, testing::UnorderedElementsAre(1, testing::AnyOf(2, 3), testing::AnyOf(4, 5)));
        morningShifts.insert(shifts[0]);
    }
    // Over the 40 seeds the morning reminder lands on each of the five days, so no time of day is
    // tied to one group. The set keeps the values sorted.
    EXPECT_THAT(morningShifts, ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(LocalNotifications, NoneIsPendingOnceTheGameIsBackOrStartedAgain) {
    GoToBackground();
    ReturnToForeground();
    EXPECT_THAT(scheduled, IsEmpty());

    GoToBackground();
    Restart();
    EXPECT_THAT(scheduled, IsEmpty());
    EXPECT_EQ(device.notifications.clearings, 2);
}

TEST_F(LocalNotifications, NoneIsScheduledAgainstTheSettingOrOnADeviceThatIsNotReady) {
    LoseALife(5min);
    Studies("student1", 1h);
    device.notifications.initialized = false;
    EXPECT_THAT(TitlesWhileAway(), IsEmpty());

    device.notifications.initialized = true;
    // Plans notifications while the setting is still on, so that the check after switching it off
    // also covers those that were already pending.
    MobileNotificationManager::Instance().ScheduleNotifications();
    SettingsManager::Instance().SetNotificationsEnabled(false);
    EXPECT_THAT(TitlesWhileAway(), IsEmpty());
}

TEST_F(LocalNotifications, OpeningOneThatArrivedInTheBackgroundIsReported) {
    LoseALife(5min);
    Studies("student1", 1h);
    MobileNotificationManager& manager = MobileNotificationManager::Instance();
    manager.ScheduleLifeRefillNotification();
    manager.ScheduleUniversityNotification();
    manager.ScheduleMorningInactiveReminderNotification(1);
    manager.ScheduleNoonInactiveReminderNotification(4);
    manager.ScheduleEveningInactiveReminderNotification(2);
    // Each of the five is opened twice, once in the background and once in the foreground. Five
    // events in total show that the foreground ones are not reported.
    for (const Notification& notification : device.notifications.Pending())
        for (const bool inForeground : {false, true})
            device.notifications.opened.Raise(notification, inForeground);

    EXPECT_THAT(device.analytics.events, ElementsAre("life_refill_notif", "university_finished_studies_notif",
                                                     "no_forget_inactive_reminder daytime=1 days_shift=1",
                                                     "no_forget_inactive_reminder daytime=2 days_shift=4",
                                                     "no_forget_inactive_reminder daytime=3 days_shift=2"));
}

TEST_F(LocalNotifications, OneOfNoKnownKindIsIgnoredAndAnOddShiftIsZero) {
    using UserInfo = decltype(Notification::userInfo);
    // The first three have no type, an unknown number and a text in place of a number, and give no
    // event. The last is a noon reminder whose shift is no number, so it is reported with a shift
    // of 0.
    for (const UserInfo& userInfo : {UserInfo{}, UserInfo{{"notifType", 5}}, UserInfo{{"notifType", "life"}},
                                     UserInfo{{"notifType", 3}, {"daysShift", "soon"}}})
        device.notifications.opened.Raise({.userInfo = userInfo}, false);

    EXPECT_THAT(device.analytics.events, ElementsAre("no_forget_inactive_reminder daytime=2 days_shift=0"));
}

} // namespace
} // namespace quorvex
