/*
 * Puts notifications on the device while the game is in the background and takes them back on its
 * return. MobileNotificationManagerGO drives this: its pause handler cancels what is pending and,
 * when leaving, has the manager schedule a new set. The next life and the first finished student
 * go through ScheduleFor as a delay from now, and the reminders through ScheduleReminder as a
 * local date and hour. Content writes the kind into each notification, and
 * OnLocalNotificationOpened reads it back to choose the analytics event.
 */
#include "services/notifications/MobileNotificationManager.h"

#include "core/Extensions.h"
#include "core/SettingsManager.h"
#include "core/UITextManager.h"
#include "persistence/DatabaseManager.h"
#include "persistence/SessionManager.h"
#include "persistence/StoredTime.h"
#include "platform/Errors.h"
#include "platform/Platform.h"
#include "services/analytics/RemoteAnalyticsManager.h"

#include <fmt/format.h>

namespace quorvex {

namespace {

using Kind = MobileNotificationManager::LocalNotificationType;
using enum MobileNotificationManager::LocalNotificationType;

// Both keys travel inside notifications that the device keeps, so one scheduled before a change of
// these texts could no longer be read after it.
constexpr auto kindKey = "notifType";
constexpr auto daysShiftKey = "daysShift";

// The kind is stored as an int because NumberIn looks for exactly that type.
Notification Content(Kind kind, const std::string& title, const std::string& body) {
    return {title, body, {{kindKey, static_cast<int>(kind)}}};
}

/// When the first student who is still studying will finish. Nothing if any student's time does not parse.
std::optional<UtcTime> FirstEndOfStudies() {
    std::optional<UtcTime> first;
    for (int i = 1; i <= GV::PocetUniverzitnychStudentov; ++i) {
        const std::string key = SessionData::GetStudentNextRefillSessionString(fmt::format("student{}", i));
        const std::string stored = Database().GetPlayerData(key);
        // A student with no stored time has nothing to wait for and is passed over.
        if (stored.empty())
            continue;
        const std::optional<UtcTime> end = ParseStoredTime(stored);
        if (!end)
            return std::nullopt;
        // Ends already past are skipped. With ends 5 minutes ago, in 40 and in 20 minutes, the
        // result is the one in 20.
        if (*end > UtcNow() && (!first || end < first))
            first = end;
    }
    return first;
}

// An absent key and a value of another type give the same empty result, since get_if returns null
// instead of throwing.
std::optional<int> NumberIn(const Notification& notification, const std::string& key) {
    const auto entry = notification.userInfo.find(key);
    const int* number = entry == notification.userInfo.end() ? nullptr : std::get_if<int>(&entry->second);
    return number ? std::optional(*number) : std::nullopt;
}

void OnLocalNotificationOpened(const Notification& notification, bool arrivedInForeground) {
    const std::optional<int> kind = NumberIn(notification, kindKey);
    // An arrival while the game is in front did not bring the player back, and without a kind
    // there is no event to choose.
    if (arrivedInForeground || !kind)
        return;

    RemoteAnalyticsManager& analytics = RemoteAnalyticsManager::Instance();
    // Only the reminders carry a shift; the 0 covers the other kinds, whose events do not use it.
    const int daysShift = NumberIn(notification, daysShiftKey).value_or(0);
    // A number that matches no case falls through the switch, and nothing is reported.
    switch (static_cast<Kind>(*kind)) {
    case LIFE_REFILL:
        return analytics.NotifikaciaDoplnenyZivot();
    case UNIVERSITY_STUDENT_FINISHED_STUDIES:
        return analytics.NotifikaciaNaucenyStudent();
    case NO_FORGET_INACTIVE_MORNING_REMINDER:
        return analytics.NotifikaciaInactiveReminder(1, daysShift);
    case NO_FORGET_INACTIVE_NOON_REMINDER:
        return analytics.NotifikaciaInactiveReminder(2, daysShift);
    case NO_FORGET_INACTIVE_EVENING_REMINDER:
        return analytics.NotifikaciaInactiveReminder(3, daysShift);
    }
}

} // namespace

MobileNotificationManager::MobileNotificationManager()
    : noActivityReminderDayShiftShuffle{1, Randomer::Instance().Next(2, 4), Randomer::Instance().Next(4, 6)} {
    // Decides which part of the day gets which shift, once for the life of the manager. If {1, 3,
    // 5} becomes {5, 1, 3}, the morning reminder comes in five days, the noon one tomorrow and the
    // evening one in three days.
    Extensions::Shuffle(noActivityReminderDayShiftShuffle);
}

bool MobileNotificationManager::IsInitialized() const {
    return Device().notifications.IsInitialized();
}

bool MobileNotificationManager::CanDisplayNotifications() const {
    return SettingsManager::Instance().NotificationsEnabled();
}

void MobileNotificationManager::ScheduleNotifications() {
    const auto& shifts = noActivityReminderDayShiftShuffle;
    Attempt([&] { ScheduleLifeRefillNotification(); });
    Attempt([&] { ScheduleUniversityNotification(); });
    Attempt([&] { ScheduleMorningInactiveReminderNotification(shifts[0]); });
    Attempt([&] { ScheduleNoonInactiveReminderNotification(shifts[1]); });
    Attempt([&] { ScheduleEveningInactiveReminderNotification(shifts[2]); });
}

void MobileNotificationManager::ScheduleLifeRefillNotification() {
    const SessionManager& session = Session();
    // With full lives there is no refill to announce.
    if (session.Lives() < session.MaxLives())
        ScheduleFor(session.NextLifeRefill(),
                    Content(LIFE_REFILL, Texts().notifikaciaZivotNadpis, Texts().notifikaciaZivotPopis));
}

void MobileNotificationManager::ScheduleUniversityNotification() {
    // Only the earliest end is announced; a student who finishes later gets a turn at a pause
    // after that end has passed.
    if (const std::optional<UtcTime> end = FirstEndOfStudies())
        ScheduleFor(*end, Content(UNIVERSITY_STUDENT_FINISHED_STUDIES, Texts().notifikaciaUniverzitaNadpis,
                                  Texts().notifikaciaUniverzitaPopis));
}

void MobileNotificationManager::ScheduleMorningInactiveReminderNotification(int daysShift) {
    // The numbers of the texts do not follow the hours: morning takes the second, noon the third
    // and evening the first.
    ScheduleReminder(NO_FORGET_INACTIVE_MORNING_REMINDER, UITextManager::Instance().GetSecondNoActivityReminderNotif(),
                     daysShift, 10h);
}

void MobileNotificationManager::ScheduleNoonInactiveReminderNotification(int daysShift) {
    ScheduleReminder(NO_FORGET_INACTIVE_NOON_REMINDER, UITextManager::Instance().GetThirdNoActivityReminderNotif(),
                     daysShift, 12h);
}

void MobileNotificationManager::ScheduleEveningInactiveReminderNotification(int daysShift) {
    ScheduleReminder(NO_FORGET_INACTIVE_EVENING_REMINDER, UITextManager::Instance().GetFirstNoActivityReminderNotif(),
                     daysShift, 18h);
}

void MobileNotificationManager::CancelAllPendingLocalNotifs() {
    // A failure is kept inside, so that OnApplicationPause still goes on to schedule.
    Attempt([] { Device().notifications.CancelAllPending(); });
}

void MobileNotificationManager::ClearAllDeliveredNotifications() {
    Attempt([] { Device().notifications.ClearAllDelivered(); });
}

void MobileNotificationManager::ScheduleFor(UtcTime time, const Notification& content) {
    const Seconds delay = time - UtcNow();
    // A time that has come or gone is dropped. For a refill at 12:30, a pause at 12:10 gives a
    // delay of 20 minutes.
    if (delay > 0s && CanDisplayNotifications() && IsInitialized())
        Device().notifications.ScheduleAfter(delay, content);
}

void MobileNotificationManager::ScheduleReminder(Kind kind, const NoActivityReminderNotifikacia& text, int daysShift,
                                                 std::chrono::hours hour) {
    if (!CanDisplayNotifications() || !IsInitialized())
        return;

    Notification content = Content(kind, text.nadpis, text.obsah);
    content.userInfo[daysShiftKey] = daysShift;
    // Counts from local midnight, so the hour is the player's own. Paused on 4 May at 21:30, a
    // shift of 3 with 12h gives 7 May at 12:00. There is no check for a past time here, so the
    // shift must be at least 1 to be sure of a future one.
    const auto midnight = std::chrono::floor<std::chrono::days>(Device().clock.LocalNow());
    Device().notifications.ScheduleAt(midnight + std::chrono::days(daysShift) + hour, content);
}

void MobileNotificationManagerGO::OnEnable() {
    Listen(Device().notifications.opened, OnLocalNotificationOpened);
}

void MobileNotificationManagerGO::Start() {
    MobileNotificationManager& manager = MobileNotificationManager::Instance();
    manager.ClearAllDeliveredNotifications();
    // Asking for the pending list is itself a device call, so it sits inside the Attempt too.
    Attempt([&] {
        if (!Device().notifications.Pending().empty())
            manager.CancelAllPendingLocalNotifs();
    });
}

void MobileNotificationManagerGO::OnApplicationPause(bool paused) {
    MobileNotificationManager& manager = MobileNotificationManager::Instance();
    // Comes first in both directions: on leaving, it keeps a new set from piling onto an old one;
    // on return, it stops reminders from arriving during play.
    manager.CancelAllPendingLocalNotifs();
    if (paused)
        manager.ScheduleNotifications();
}

} // namespace quorvex
