/*
 * Holds the event names that RemoteAnalyticsManager sends. The strings reach the analytics service
 * as they stand, so changing one makes it a different event there, while the constants themselves
 * can be renamed freely.
 */
#pragma once

namespace quorvex {

/// The names of the analytics events.
struct RemoteAnalyticsData {
    static constexpr auto OtvorenieAchievementObrazovkyString = "achievement_screen_open";
    static constexpr auto OtvorenieNastaveniaObrazovkyString = "settings_screen_open";
    static constexpr auto OtvorenieObchodObrazovkyString = "store_screen_open";
    // Carries the place from which the store was opened, unlike the plain store event above.
    static constexpr auto OtvorenieObchodGameplayObrazovkyString = "store_gameplay_screen_open";
    static constexpr auto OtvorenieUniverzitaObrazovkyString = "university_screen_open";
    static constexpr auto ZaciatocnePrijatieTutorialovString = "tutorials_initial_accept";
    static constexpr auto ZaciatocneOdmietnutieTutorialovString = "tutorials_initial_reject";
    // This and the five change events after it carry the new value of their setting.
    static constexpr auto ZmenaJazykaString = "language_change";
    static constexpr auto ZmenaHudbyString = "music_change";
    static constexpr auto ZmenaZvukovString = "sounds_change";
    static constexpr auto ZmenaVibraciiString = "vibrations_change";
    static constexpr auto ZmenaNotifikaciiString = "notifications_change";
    static constexpr auto ZmenaPersonalizacieString = "personalization_change";
    static constexpr auto ResetTutorialovString = "tutorials_reset";
    static constexpr auto ResetProgresuString = "progress_reset";
    static constexpr auto OdomknutieStudentaString = "student_unlock";
    static constexpr auto VyucbaStudentaString = "student_study";
    static constexpr auto NotifikaciaDoplnenyZivotString = "life_refill_notif";
    static constexpr auto NotifikaciaNaucenyStudentString = "university_finished_studies_notif";
    // Carries two numbers, daytime and days_shift.
    static constexpr auto NotifikaciaInactiveReminderString = "no_forget_inactive_reminder";
    // Sent when the game itself unlocks the achievement, before the game services have confirmed
    // it.
    static constexpr auto OdomknutieAchievementuString = "achievement_unlocked";
    // Sent before the sign-in is attempted, so it counts attempts and not successes. The sign-out
    // event works the same way.
    static constexpr auto GameServicesPrihlasenieString = "game_services_sign_in";
    static constexpr auto GameServicesOdhlasenieString = "game_services_sign_out";
    static constexpr auto SkipnutieBonusovehoLeveluString = "bonus_skip";
    // Both advert events carry ad_location, the number of an AdLocationAnalytics value.
    static constexpr auto UspesnePozretieReklamyString = "ad_watch_succ";
    static constexpr auto NeuspesnePozretieReklamyString = "ad_watch_fail";
    // The minigame events carry short keys such as a, nt and h, and the set of keys differs from
    // game to game.
    static constexpr auto BasicBasicMinihraString = "basic_basic_minigame";
    static constexpr auto SpecialBasicMinihraString = "special_basic_minigame";
    static constexpr auto SpecialTFMinihraString = "special_tf_minigame";
    static constexpr auto SpecialPEXMinihraString = "special_pex_minigame";
    static constexpr auto TravelMinihraString = "travel_minigame";
};

} // namespace quorvex
