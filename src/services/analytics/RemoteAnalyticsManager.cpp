/*
 * Turns happenings in the game into custom analytics events. Each method pairs a name from
 * RemoteAnalyticsData with its parameters, if it has any, and passes both to Send, the single way
 * out to the device's analytics. The methods keep no state: values come from the arguments or, for
 * changed settings, from SettingsManager at the moment of the call.
 */
#include "services/analytics/RemoteAnalyticsManager.h"

#include "core/SettingsManager.h"
#include "platform/Errors.h"
#include "platform/Platform.h"
#include "services/analytics/RemoteAnalyticsData.h"

namespace quorvex {

namespace {

using Names = RemoteAnalyticsData;

// Attempt contains a failure of the analytics call, so a lost event does not disturb the code that
// reported it. The event is not stored or sent again here.
void Send(const std::string& name, const Analytics::Parameters& parameters = {}) {
    Attempt([&] { Device().analytics.CustomEvent(name, parameters); });
}

const SettingsManager& Settings() {
    return SettingsManager::Instance();
}

// Switches are sent as text, with a capital first letter. Reports that compare these values depend
// on that exact spelling.
std::string TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

} // namespace

void RemoteAnalyticsManager::OtvorenieAchievementObrazovky() {
    Send(Names::OtvorenieAchievementObrazovkyString);
}

void RemoteAnalyticsManager::OtvorenieNastaveniaObrazovky() {
    Send(Names::OtvorenieNastaveniaObrazovkyString);
}

void RemoteAnalyticsManager::OtvorenieObchodObrazovky() {
    Send(Names::OtvorenieObchodObrazovkyString);
}

// The place goes out exactly as the caller wrote it, so two spellings of one place would be
// counted as two.
void RemoteAnalyticsManager::OtvorenieObchodGameplayObrazovky(const std::string& miesto) {
    Send(Names::OtvorenieObchodGameplayObrazovkyString, {{"place", miesto}});
}

void RemoteAnalyticsManager::OtvorenieUniverzitaObrazovky() {
    Send(Names::OtvorenieUniverzitaObrazovkyString);
}

void RemoteAnalyticsManager::ZaciatocnePrijatieTutorialov() {
    Send(Names::ZaciatocnePrijatieTutorialovString);
}

void RemoteAnalyticsManager::ZaciatocneOdmietnutieTutorialov() {
    Send(Names::ZaciatocneOdmietnutieTutorialovString);
}

// Reads the language from the settings, so the caller must store the new one first; called too
// early, this would report the old language.
void RemoteAnalyticsManager::ZmenaJazyka() {
    Send(Names::ZmenaJazykaString, {{"lang", std::string(NameOf(Settings().DisplayLanguage()))}});
}

// As with the language, the setting must be changed before the call. After music is switched off,
// the event carries music as False.
void RemoteAnalyticsManager::ZmenaHudby() {
    Send(Names::ZmenaHudbyString, {{"music", TrueOrFalse(Settings().MusicEnabled())}});
}

void RemoteAnalyticsManager::ZmenaZvukov() {
    Send(Names::ZmenaZvukovString, {{"sounds", TrueOrFalse(Settings().SoundEnabled())}});
}

void RemoteAnalyticsManager::ZmenaVibracii() {
    Send(Names::ZmenaVibraciiString, {{"vibrations", TrueOrFalse(Settings().VibrationEnabled())}});
}

void RemoteAnalyticsManager::ZmenaNotifikacii() {
    Send(Names::ZmenaNotifikaciiString, {{"notifications", TrueOrFalse(Settings().NotificationsEnabled())}});
}

void RemoteAnalyticsManager::ZmenaPersonalizacie() {
    Send(Names::ZmenaPersonalizacieString, {{"personalization", TrueOrFalse(Settings().PersonalizationEnabled())}});
}

void RemoteAnalyticsManager::ResetTutorialov() {
    Send(Names::ResetTutorialovString);
}

void RemoteAnalyticsManager::ResetProgresu() {
    Send(Names::ResetProgresuString);
}

void RemoteAnalyticsManager::OdomknutieStudenta(const std::string& studentName) {
    Send(Names::OdomknutieStudentaString, {{"student", studentName}});
}

void RemoteAnalyticsManager::VyucbaStudenta(const std::string& studentName) {
    Send(Names::VyucbaStudentaString, {{"student", studentName}});
}

void RemoteAnalyticsManager::NotifikaciaDoplnenyZivot() {
    Send(Names::NotifikaciaDoplnenyZivotString);
}

void RemoteAnalyticsManager::NotifikaciaNaucenyStudent() {
    Send(Names::NotifikaciaNaucenyStudentString);
}

// Both values are sent as numbers, not text. An order of 1 and a shift of 3 give daytime 1 and
// days_shift 3.
void RemoteAnalyticsManager::NotifikaciaInactiveReminder(int order, int daysShift) {
    Send(Names::NotifikaciaInactiveReminderString, {{"daytime", order}, {"days_shift", daysShift}});
}

// UnlockAchievement in GameServicesManager calls this after its check for an earlier unlock, so
// repeated calls there do not repeat the event.
void RemoteAnalyticsManager::OdomknutieAchievementu(const std::string& achievementName) {
    Send(Names::OdomknutieAchievementuString, {{"achievement", achievementName}});
}

void RemoteAnalyticsManager::GameServicesPrihlasenie() {
    Send(Names::GameServicesPrihlasenieString);
}

void RemoteAnalyticsManager::GameServicesOdhlasenie() {
    Send(Names::GameServicesOdhlasenieString);
}

// The level is identified by its number alone, so renumbering levels would mix old and new events.
void RemoteAnalyticsManager::SkipnutieBonusovehoLevelu(int levelId) {
    Send(Names::SkipnutieBonusovehoLeveluString, {{"bonus_level_id", levelId}});
}

// The place is sent as the enum's number: STORE_COINS goes out as 3. Existing numbers must
// therefore stay as they are, and a new place needs an unused one.
void RemoteAnalyticsManager::UspesnePozretieReklamy(AdsManager::AdLocationAnalytics adLocation) {
    Send(Names::UspesnePozretieReklamyString, {{"ad_location", static_cast<int>(adLocation)}});
}

// Uses the same key and numbers as the successful event, so the two can be compared place by
// place.
void RemoteAnalyticsManager::NeuspesnePozretieReklamy(AdsManager::AdLocationAnalytics adLocation) {
    Send(Names::NeuspesnePozretieReklamyString, {{"ad_location", static_cast<int>(adLocation)}});
}

// The short keys are part of what is sent, just like the event name: a for answers, ct for
// calculated times, nt for needed times, h for hints and l for lives.
void RemoteAnalyticsManager::BasicBasicMinihra(const BasicBasicQuestionsMiniGameStats& stats) {
    Send(Names::BasicBasicMinihraString, {{"a", stats.Answers()},
                                          {"ct", stats.CalculatedTimes()},
                                          {"nt", stats.NeededTimes()},
                                          {"h", stats.Hints()},
                                          {"l", stats.Lives()}});
}

// Same keys as the basic game but without l, as no lives are reported here.
void RemoteAnalyticsManager::SpecialBasicMinihra(const SpecialBasicQuestionsMiniGameStats& stats) {
    Send(Names::SpecialBasicMinihraString,
         {{"a", stats.Answers()}, {"ct", stats.CalculatedTimes()}, {"nt", stats.NeededTimes()}, {"h", stats.Hints()}});
}

// The keys match those of the special basic game, so the event name alone tells the two apart.
void RemoteAnalyticsManager::SpecialTFMinihra(const SpecialTFQuestionsMiniGameStats& stats) {
    Send(Names::SpecialTFMinihraString,
         {{"a", stats.Answers()}, {"ct", stats.CalculatedTimes()}, {"nt", stats.NeededTimes()}, {"h", stats.Hints()}});
}

// Here the key not stands for the number of tries and tgt for the total game time. Neither hints
// nor calculated times are sent.
void RemoteAnalyticsManager::SpecialPEXMinihra(const SpecialPEXQuestionsMiniGameStats& stats) {
    Send(Names::SpecialPEXMinihraString, {{"a", stats.Answers()},
                                          {"not", stats.NumberOfTries()},
                                          {"nt", stats.NeededTimes()},
                                          {"tgt", stats.TotalGameTime()}});
}

// The id key says which question set of statistics this is, and noit counts incorrect tries,
// whereas not in the event above counts tries as a whole.
void RemoteAnalyticsManager::TravelMinihra(const TravelQuestionsMiniGameStats& stats) {
    Send(Names::TravelMinihraString, {{"id", stats.ID()},
                                      {"noit", stats.NumberOfIncorrectTries()},
                                      {"nt", stats.NeededTimes()},
                                      {"h", stats.Hints()},
                                      {"l", stats.Lives()}});
}

} // namespace quorvex
