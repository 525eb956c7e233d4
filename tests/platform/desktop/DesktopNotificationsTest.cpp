/*
 * Checks when desktop notifications are shown, in what order, and how they are reported as opened.
 * The fixture replaces the desktop's bus with one that records titles, and drives time by hand:
 * Pass moves the fake clock and then runs the agenda, on which the notifications wait. In the
 * background a due notification goes to the bus and a click on it raises opened; in the foreground
 * opened is raised without showing anything. Delays follow the time since boot, while appointments
 * follow the wall clock, across summer time too.
 */
#include "platform/desktop/DesktopNotifications.h"

#include "platform/desktop/SystemClock.h"
#include "support/FakePlatform.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>
#include <optional>

namespace quorvex {
namespace {

using namespace testing;
using ClickHandler = std::function<void(const Notification&)>;

// The titles are kept by reference because the notifications own the bus, while the test reads the
// list from outside.
struct RecordingBus : NotificationBus {
    explicit RecordingBus(std::vector<std::string>& shown) : shown(shown) {}

    void Show(const Notification& notification) override { shown.push_back(notification.title); }
    void CloseAll() override { shown.clear(); }

    std::vector<std::string>& shown;
};

/// A fake clock whose wall clock may follow the machine's time zone, and which may move on at every reading, as a real
/// one does between two readings.
struct ZonedClock : FakeClock {
    // Both clocks add the same drift, so calendar and boot time move on together. With tick at
    // zero they read as the plain fake clock does.
    UtcTime Now() const override { return FakeClock::Now() + std::chrono::round<std::chrono::milliseconds>(Read()); }
    Seconds SinceBoot() const override { return FakeClock::SinceBoot() + Read(); }
    LocalTime LocalNow() const override {
        return inMachineZone ? SystemClock::InLocalTime(Now()) : FakeClock::LocalNow();
    }

    bool inMachineZone = false;
    /// How much later each reading is than the one before.
    Seconds tick{};

private:
    Seconds Read() const { return drift += tick; }

    // Mutable because the readings are const and yet move the time on.
    mutable Seconds drift{};
};

/// Sets an environment variable for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name))
            before = old;
        setenv(name, value, 1);
        // Makes the C library take up a changed TZ at once.
        tzset();
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    // Puts the old value back, or removes the variable if there was none; setting it to an empty
    // text would not be the same.
    ~ScopedVariable() {
        if (before)
            setenv(name, before->c_str(), 1);
        else
            unsetenv(name);
        tzset();
    }

private:
    // Only the pointer is kept, so the name must outlive this object, as a literal does.
    const char* name;
    std::optional<std::string> before;
};

struct Reminders : Test {
    void Pass(Seconds time) {
        clock.elapsed += time;
        // Runs until nothing is due now, since an entry may leave another one due at once. An
        // empty agenda gives nullopt, which isn't equal to 0s and ends the loop too.
        while (agenda.NextIn() == 0s)
            agenda.RunDue();
    }

    /// Time goes on a minute at most at a time, as it does for the game's loop, until the calendar shows `moment`.
    void PassUntil(UtcTime moment) {
        // With 150 seconds to go the steps are 60, 60 and 30, so the clock stops at the moment and
        // not beyond it.
        while (clock.Now() < moment)
            Pass(std::min<Seconds>(moment - clock.Now(), 1min));
    }

    ZonedClock clock;
    Agenda agenda{clock};
    std::vector<std::string> shown;
    ClickHandler click;
    // Declared after the clock, the agenda, shown and click, because the function given here
    // assigns click and passes on shown, and must find them already built.
    DesktopNotifications notifications{[this](ClickHandler onClick) {
                                           click = std::move(onClick);
                                           return std::make_unique<RecordingBus>(shown);
                                       },
                                       clock, agenda};
    std::vector<std::pair<std::string, bool>> opened;
    Subscription listening = notifications.opened.Add([this](const Notification& notification, bool foreground) {
        opened.emplace_back(notification.title, foreground);
    });
};

TEST_F(Reminders, ShowAtTheirTimeInTheBackgroundAndOpenOnAClick) {
    clock.utcOffset = 2h;
    notifications.SetInBackground(true);
    notifications.ScheduleAt(clock.LocalNow() + 8h, {"evening"});
    notifications.ScheduleAfter(10min, {"life"});
    // One second short of the ten minutes, so that the next step hits the moment itself.
    Pass(599s);
    EXPECT_THAT(shown, IsEmpty());
    Pass(1s);
    EXPECT_THAT(shown, ElementsAre("life"));

    // The machine sleeps past the evening's time; the notification must come in the first minute
    // after it wakes.
    clock.Sleep(8h);
    Pass(1min);
    EXPECT_THAT(shown, ElementsAre("life", "evening"));
    EXPECT_THAT(notifications.Pending(), IsEmpty());

    click({"life"});
    // The click is passed on through the agenda, so it has to run once before opened is raised.
    Pass(0s);
    EXPECT_THAT(opened, ElementsAre(Pair("life", false)));
}

TEST_F(Reminders, KeepTheirHourOnTheWallClockWhenSummerTimeBeginsOrEnds) {
    const ScopedVariable zone("TZ", "Europe/Bratislava");
    clock.inMachineZone = true;
    notifications.SetInBackground(true);
    using namespace std::chrono;
    struct Case {
        sys_days from;
        LocalTime at;
        UtcTime atInUtc;
    };
    // Summer time (UTC+2) begins on 28 March 2027 and ends on 31 October 2027.
    for (const auto& [from, at, atInUtc] : {
             Case{2027y / March / 25, local_days(2027y / March / 29) + 10h, sys_days(2027y / March / 29) + 8h},
             Case{2027y / October / 28, local_days(2027y / November / 1) + 18h, sys_days(2027y / November / 1) + 17h},
         }) {
        SCOPED_TRACE(fmt::format("from {}", from.time_since_epoch().count()));
        shown.clear();
        clock.SetNow(from + 11h);
        notifications.ScheduleAt(at, {"at"});
        notifications.ScheduleAfter(96h, {"after"});
        // The map sorts the two by time, as their order differs. In March "at" is due at 08:00 UTC
        // and "after" at 11:00, four days from the start; in October "after" comes at 11:00 and
        // "at" at 17:00. With the offset of the day it was scheduled, "at" would come at 09:00 or
        // at 16:00 instead.
        const std::map<UtcTime, std::string> inTurn{{atInUtc, "at"}, {clock.Now() + 96h, "after"}};
        for (const auto& [time, title] : inTurn) {
            PassUntil(time - 1s);
            EXPECT_THAT(shown, Not(Contains(title)));
            PassUntil(time);
            EXPECT_THAT(shown, Contains(title));
        }
        EXPECT_THAT(notifications.Pending(), IsEmpty());
    }
}

/// Something that moves the calendar, or puts the machine to sleep, while a notification waits out its delay.
struct ClockChange {
    const char* name;
    void (*make)(ZonedClock& clock);
};

// GoogleTest finds this by its name and prints the parameter with it, in place of its raw bytes.
void PrintTo(const ClockChange& change, std::ostream* out) {
    *out << change.name;
}

// Each change has its own notifications, so a delay that one of them gets wrong is reported under its own name.
struct RemindersAcrossAClockChange : Reminders, WithParamInterface<ClockChange> {};

INSTANTIATE_TEST_SUITE_P(Clock, RemindersAcrossAClockChange,
                         Values(ClockChange{"SetBack", [](ZonedClock& clock) { clock.SetNow(clock.Now() - 1h); }},
                                ClockChange{"SetForward", [](ZonedClock& clock) { clock.SetNow(clock.Now() + 1h); }},
                                ClockChange{"Asleep", [](ZonedClock& clock) { clock.Sleep(40min); }}),
                         [](const TestParamInfo<ClockChange>& info) { return std::string(info.param.name); });

TEST_P(RemindersAcrossAClockChange, WaitTheirDelayWhateverTheCalendarDoesAndCountTimeAsleep) {
    notifications.SetInBackground(true);
    // The moment is fixed on the boot clock before the change is made. Ten minutes pass first, so
    // setting the calendar leaves fifty to wait, while forty asleep leave only ten.
    const Seconds due = clock.SinceBoot() + 1h;
    notifications.ScheduleAfter(1h, {"life"});
    Pass(10min);
    GetParam().make(clock);
    while (clock.SinceBoot() < due - 1s)
        Pass(std::min<Seconds>(due - 1s - clock.SinceBoot(), 1min));
    EXPECT_THAT(shown, IsEmpty());
    Pass(1s);
    EXPECT_THAT(shown, ElementsAre("life"));
}

TEST_F(Reminders, DueTogetherTheyComeInTheOrderOfTheirTimesWhileTheClockMovesOn) {
    notifications.SetInBackground(true);
    const std::vector<std::string> titles{"a", "b", "c", "d", "e", "f", "g", "h"};
    for (std::size_t index = 0; index < titles.size(); ++index)
        notifications.ScheduleAfter(10s + 100ms * static_cast<double>(index), {titles[index]});
    // The eight are due 100 ms apart, from 10 to 10.7 seconds, and each reading now moves the time
    // by a second. More of them fall due between two readings, which must not let a later one
    // overtake.
    clock.tick = 1s;
    Pass(1min);
    EXPECT_EQ(shown, titles);
}

TEST_F(Reminders, StayOffTheScreenWhenCancelledOrInTheForeground) {
    notifications.ScheduleAfter(1s, {"cancelled"});
    notifications.CancelAllPending();
    // Cancelling also takes the wake-up out of the agenda, so the game isn't roused for nothing.
    EXPECT_EQ(agenda.NextIn(), std::nullopt);

    notifications.ScheduleAfter(2s, {"life"});
    Pass(1h);
    EXPECT_THAT(shown, IsEmpty());
    EXPECT_THAT(opened, ElementsAre(Pair("life", true)));
}

TEST_F(Reminders, AreNotInitialisedWithoutABus) {
    // The address leads to no socket, so connecting fails; after that, scheduling and clearing
    // must simply do nothing.
    const ScopedVariable nowhere("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    DesktopNotifications real(std::bind_front(NotificationBus::Connect, "icon.svg"), clock, agenda);
    EXPECT_FALSE(real.IsInitialized());
    real.ScheduleAfter(1s, {"life"});
    real.ClearAllDelivered();
    EXPECT_THAT(real.Pending(), IsEmpty());
}

} // namespace
} // namespace quorvex
