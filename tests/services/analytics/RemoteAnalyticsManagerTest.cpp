/*
 * Fixes the exact text of the analytics events for changed settings and for finished mini games. A
 * statistics object is filled call by call during a game, with the values belonging to the
 * question begun last, and a report method turns it into one event. Lists inside an event follow
 * the order of the questions, and hints and lives are written as kind, question number and amount,
 * so P_2:2 means two uses on the second question.
 */
#include "services/analytics/RemoteAnalyticsManager.h"

#include "core/SettingsManager.h"
#include "support/Simulation.h"

#include <gmock/gmock.h>

namespace quorvex {
namespace {

using testing::ElementsAre;

struct AnalyticsEvents : testing::Test, Simulation {
    AnalyticsEvents() { StartEngine(); }

    static RemoteAnalyticsManager& Events() { return RemoteAnalyticsManager::Instance(); }

    std::vector<std::string>& sent = device.analytics.events;
};

TEST_F(AnalyticsEvents, EachSettingReportsItsOwnNewValue) {
    using S = SettingsManager;
    using R = RemoteAnalyticsManager;
    // Each row pairs a setter with the report that has to read the same setting. A report takes no
    // value itself, so one wired to the wrong setting would send the wrong state or name.
    const std::vector<std::tuple<void (S::*)(bool), void (R::*)(), std::string>> toggles{
        {&S::SetMusicEnabled, &R::ZmenaHudby, "music_change music="},
        {&S::SetSoundEnabled, &R::ZmenaZvukov, "sounds_change sounds="},
        {&S::SetVibrationEnabled, &R::ZmenaVibracii, "vibrations_change vibrations="},
        {&S::SetNotificationsEnabled, &R::ZmenaNotifikacii, "notifications_change notifications="},
        {&S::SetPersonalizationEnabled, &R::ZmenaPersonalizacie, "personalization_change personalization="},
    };
    for (const auto& [set, report, event] : toggles) {
        for (const bool value : {false, true}) {
            (S::Instance().*set)(value);
            (Events().*report)();
        }
        // Emptying the log after each pair keeps the next row's expectation to two events.
        EXPECT_THAT(std::exchange(sent, {}), ElementsAre(event + R"("False")", event + R"("True")"));
    }

    S::Instance().SetDisplayLanguage(SystemLanguage::Slovak);
    Events().ZmenaJazyka();
    EXPECT_THAT(sent, ElementsAre(R"(language_change lang="Slovak")"));
}

TEST_F(AnalyticsEvents, GamesOfQuestionsReportLivesOnlyOnABasicField) {
    // Takes the statistics by value and returns the filled copy, so the same calls can be made on
    // three different types.
    const auto played = [](auto stats) {
        stats.NewQuestion();
        stats.AddCorrectAnswer(12);
        stats.AddCalculatedQuestionTime(11);
        stats.AddNeededQuestionTime(5);
        stats.AddHintMozogUsage(1);
        stats.AddLivesRanOut(1);
        return stats;
    };
    Events().BasicBasicMinihra(played(BasicBasicQuestionsMiniGameStats()));
    Events().SpecialBasicMinihra(played(SpecialBasicQuestionsMiniGameStats()));
    Events().SpecialTFMinihra(played(SpecialTFQuestionsMiniGameStats()));

    // All three games receive the same calls, including the lost life, but just the first type
    // writes the l field. Its part for refills is empty here, so the text ends with the separator.
    EXPECT_THAT(sent, ElementsAre(R"(basic_basic_minigame a="12c" ct="11" nt="5" h="M_1:1" l="O_1:1;")",
                                  R"(special_basic_minigame a="12c" ct="11" nt="5" h="M_1:1")",
                                  R"(special_tf_minigame a="12c" ct="11" nt="5" h="M_1:1")"));
}

TEST_F(AnalyticsEvents, AMemoryGameCountsItsTriesEvenWithoutAMatch) {
    SpecialPEXQuestionsMiniGameStats stats;
    // This try comes before any question was begun, so it must be counted for the game and not for
    // a question.
    stats.AddNumberOfTries(1);
    stats.AddTotalGameTime(91);
    Events().SpecialPEXMinihra(stats);
    for (const char* pair : {"7", "3"}) {
        stats.AddNumberOfTries(1);
        stats.NewQuestion();
        stats.AddCorrectAnswer(pair);
        stats.AddNeededQuestionTime(4);
    }
    // The later total replaces the earlier one: the event says 30, not 121. The tries do add up,
    // from 1 to 3.
    stats.AddTotalGameTime(30);
    Events().SpecialPEXMinihra(stats);

    EXPECT_THAT(sent, ElementsAre(R"(special_pex_minigame a="" not="1" nt="" tgt="91")",
                                  R"(special_pex_minigame a="7,3" not="3" nt="4,4" tgt="30")"));
}

TEST_F(AnalyticsEvents, ATravelPuzzleIsReportedWordByWord) {
    TravelQuestionsMiniGameStats stats;
    stats.AddTrojlevelId(3);
    stats.AddQuestionId(57);
    // The first word gets a time but no wrong try, and the second two wrong tries but no time. The
    // values left out are written as zeros, giving 0,2 and 20,0, so that positions still match the
    // words.
    stats.NewQuestion();
    stats.AddNeededQuestionTime(20);
    stats.NewQuestion();
    stats.AddHintPismenoUsage(2);
    stats.AddNumberOfIncorrectTries(1);
    stats.AddNumberOfIncorrectTries(1);
    stats.AddLivesRanOut(1);
    stats.AddLivesRefill(1);
    Events().TravelMinihra(stats);

    EXPECT_THAT(sent,
                ElementsAre(R"(travel_minigame id="tid:3,qid:57" noit="0,2" nt="20,0" h="P_2:2" l="O_2:1;F_2:1")"));
}

} // namespace
} // namespace quorvex
