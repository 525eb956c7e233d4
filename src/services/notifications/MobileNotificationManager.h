#pragma once

#include "core/UILanguageSO.h"
#include "platform/Notifications.h"
#include "platform/engine/Component.h"
#include "platform/engine/Singleton.h"

#include <array>

namespace quorvex {

/// Schedules the notifications that call the player back: for the next life, for the first student to finish, and
/// three reminders on three different days.
class MobileNotificationManager : public Singleton<MobileNotificationManager> {
public:
    /// A notification carries its kind as one of these numbers.
    enum class LocalNotificationType {
        LIFE_REFILL = 0,
        UNIVERSITY_STUDENT_FINISHED_STUDIES = 1,
        NO_FORGET_INACTIVE_MORNING_REMINDER = 2,
        NO_FORGET_INACTIVE_NOON_REMINDER = 3,
        NO_FORGET_INACTIVE_EVENING_REMINDER = 4,
    };

    MobileNotificationManager();

    // Nothing is scheduled unless both hold: the device is ready, and the player allows it.
    bool IsInitialized() const;
    bool CanDisplayNotifications() const;

    /// All five kinds. One that fails does not stop the next.
    void ScheduleNotifications();
    void ScheduleLifeRefillNotification();
    void ScheduleUniversityNotification();
    void ScheduleMorningInactiveReminderNotification(int daysShift);
    void ScheduleNoonInactiveReminderNotification(int daysShift);
    void ScheduleEveningInactiveReminderNotification(int daysShift);

    void CancelAllPendingLocalNotifs();
    void ClearAllDeliveredNotifications();

private:
    void ScheduleFor(UtcTime time, const Notification& content);
    void ScheduleReminder(LocalNotificationType kind, const NoActivityReminderNotifikacia& text, int daysShift,
                          std::chrono::hours hour);

    /// The days from now to the morning, the noon and the evening reminder.
    std::array<int, 3> noActivityReminderDayShiftShuffle;
};

/// Keeps notifications pending only while the game is in the background, and reports the ones that bring it back.
class MobileNotificationManagerGO : public Component, public ComponentSingleton<MobileNotificationManagerGO> {
    void OnEnable() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
};

} // namespace quorvex
