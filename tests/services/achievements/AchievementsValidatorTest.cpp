/*
 * Runs the achievement rules on a simulated device. Counters, answered questions, completed
 * diaries, a quiz result and calendar days go in; the unlocked titles are read back from the
 * recorded analytics events. Pay is read either from the session's dollars, for rules that the
 * counters trigger, or from a local reward counter, for rules called directly. Reading the titles
 * empties the event log, so each expectation covers what happened since the previous read.
 */
#include "services/achievements/AchievementsValidator.h"

#include "core/UILanguageSO.h"
#include "gameplay/minigames/TravelQuestions.h"
#include "persistence/DatabaseManager.h"
#include "persistence/SessionManager.h"
#include "services/stats/AnalyticsManager.h"
#include "support/SavedGame.h"
#include "support/Simulation.h"
#include "support/SmallAssets.h"

#include <gmock/gmock.h>

namespace quorvex {
namespace {

using namespace std::chrono;
using testing::ElementsAre;
using testing::IsEmpty;

struct AchievementRules : testing::Test, Simulation {
    AchievementRules() { StartEngine(); }

    static AchievementsValidator& Rules() { return AchievementsValidator::Instance(); }
    static AnalyticsManager& Stats() { return AnalyticsManager::Instance(); }

    /// The titles reported as unlocked since the last call.
    std::vector<std::string> NewlyUnlocked() {
        std::vector<std::string> titles;
        // Takes the text between the first and the last quote, so achievement_unlocked
        // achievement="Ninja" gives Ninja. An event without quotes would come back whole, because
        // npos + 1 wraps to 0, and would then fail the comparison.
        for (const std::string& event : std::exchange(device.analytics.events, {}))
            titles.push_back(event.substr(event.find('"') + 1, event.rfind('"') - event.find('"') - 1));
        return titles;
    }

    int rewards = 0;
    const Action reward = [this] { ++rewards; };
};

TEST_F(AchievementRules, EveryAchievementHasOneRule) {
    std::vector<AchievementsData::AvailableAchievements> all;
    for (int value = 0; value < 73; ++value)
        all.push_back(static_cast<AchievementsData::AvailableAchievements>(value));
    // The unordered match fails on a missing value as well as on a repeated one, so no achievement
    // can be left out of the check order or be checked twice.
    EXPECT_THAT(AchievementsValidator::InCheckOrder(), testing::UnorderedElementsAreArray(all));
}

TEST_F(AchievementRules, WonFieldsUnlockAtTheirThresholdsInOrderForADollarEach) {
    // Fourteen fields at once pass three thresholds in a single call, and each one has to be
    // reported and paid. The balance of 18 is the starting 15 plus 3.
    Stats().PocetZodpovedanychBasicPolicokPlus(14);
    EXPECT_THAT(NewlyUnlocked(), ElementsAre("Quorvex Newbie", "Beginner's luck", "Good start"));
    EXPECT_EQ(Session().Dollars(), 18);

    StartEngine();
    // The restart keeps the stored 14, so this is field 15. The balance rises by one, from 18 to
    // 19, which shows that the three earlier titles are not paid again.
    Stats().PocetZodpovedanychBasicPolicokPlus(1);
    EXPECT_THAT(NewlyUnlocked(), ElementsAre("You are doing good!"));
    EXPECT_EQ(Session().Dollars(), 19);
}

TEST_F(AchievementRules, WithTheirFileGoneEachIsStillPaidOnlyOnce) {
    // The achievements database is requested before its file is deleted, so the loss hits a game
    // that is already running.
    Database().DbAchievements();
    SavedGame(device.system.data.Path()).Delete(SavedGame::Achievements);
    for (int won = 1; won <= 7; ++won)
        Stats().PocetZodpovedanychBasicPolicokPlus(1);

    EXPECT_THAT(NewlyUnlocked(), ElementsAre("Quorvex Newbie", "Beginner's luck"));
    // Seven wins pay 2 dollars on top of 15. If a lost record made a title look locked again, the
    // first one would be paid on each later win too.
    EXPECT_EQ(Session().Dollars(), 17);
    EXPECT_THAT(device.console.lines, ElementsAre(testing::HasSubstr("player_achievements.db")));
}

TEST_F(AchievementRules, RightAnswersAreCheckedWhenAFieldIsFinished) {
    Stats().PocetVsetkychUspesnychBasicOdpovediPlus(19);
    Stats().PocetUkoncenychBasicPolicokPlus(1);
    // This is the twentieth right answer, but answers alone trigger no check. The title arrives
    // when the next field is finished, while the finish at 19 answers gave nothing.
    Stats().PocetVsetkychUspesnychBasicOdpovediPlus(1);
    EXPECT_THAT(NewlyUnlocked(), IsEmpty());

    Stats().PocetUkoncenychBasicPolicokPlus(1);
    EXPECT_THAT(NewlyUnlocked(), ElementsAre("Intelligent"));
    EXPECT_EQ(Session().Dollars(), 16);
}

TEST_F(AchievementRules, AfterDeletingProgressTheyAreEarnedAgainFromNothing) {
    Stats().PocetZodpovedanychBasicPolicokPlus(5);
    // Called for its side effect: it discards the titles earned before the reset.
    NewlyUnlocked();
    Database().ResetProgress();
    StartEngine();

    Stats().PocetZodpovedanychBasicPolicokPlus(1);
    EXPECT_THAT(NewlyUnlocked(), ElementsAre("Quorvex Newbie"));
}

TEST_F(AchievementRules, BlocksAndDiariesUnlockOnlyTheirOwn) {
    const SmallAssets assets;
    LoadScene("main", [&](SceneObject& root) {
        root.Add<DatabaseQuestionManagerGO>(assets.Path(), UILanguageSO::LoadAll(assets.Path() / "texts"));
    });
    Database().SetTravelQuestionAsAnswered(3, 1);
    Database().SetSpecialQuestionsDiaryAsCompleted(2);
    Database().SetSpecialQuestionsDiaryAsCompleted(28);

    Rules().VyhodnotAchPreSvetyLandy(reward);
    // Both diaries are already completed at this point, so getting just the one title shows that
    // this rule leaves them to the next call.
    EXPECT_THAT(NewlyUnlocked(), ElementsAre("Tripper"));
    Rules().VyhodnotAchPreBonusy(reward);
    EXPECT_THAT(NewlyUnlocked(), ElementsAre("You shall not pass!", "Tea at Five"));
    EXPECT_EQ(rewards, 3);
}

TEST_F(AchievementRules, TheTrollGetsEveryQuestionWrong) {
    Rules().VyhodnotAchPreProfessionalTroll(3, 4, reward);
    EXPECT_FALSE(Rules().IsAchievementUnlockedAlready("Professional Troll"));

    // Three wrong out of four was not enough; four out of four is. The empty reward must not
    // prevent the unlock.
    Rules().VyhodnotAchPreProfessionalTroll(4, 4, {});
    EXPECT_TRUE(Rules().IsAchievementUnlockedAlready("Professional Troll"));
}

TEST_F(AchievementRules, EachHolidayUnlocksOnItsFirstLocalDay) {
    // Just after local midnight it is still the day before in UTC.
    device.clock.utcOffset = 2h;
    std::map<std::string, year_month_day> unlockedOn;
    for (sys_days day = 2026y / January / 2; day <= sys_days(2027y / January / 1); day += days(1)) {
        // Ninety minutes before UTC midnight plus the offset of two hours is 00:30 local time. For
        // 14 February the clock stands at 22:30 UTC on the 13th, so a rule using the UTC date
        // would unlock a day late.
        device.clock.SetNow(day - 90min);
        Rules().VyhodnotAchPreDatumy(reward);
        for (const std::string& title : NewlyUnlocked())
            unlockedOn[title] = day;
    }

    const std::map<std::string, year_month_day> expected{
        {"We wish you love!", 2026y / 2 / 14},
        {"Happy Women's Day!", 2026y / 3 / 8},
        {"Happy Saint Patrick's Day!", 2026y / 3 / 17},
        {"Oh Happy Day!", 2026y / 3 / 20},
        {"All the best!", 2026y / 4 / 7},
        {"Save me!", 2026y / 4 / 22},
        {"BFF <3", 2026y / 7 / 30},
        {"Happy B-Day Fernikodon!", 2026y / 9 / 6},
        {"Make peace, not war!", 2026y / 9 / 21},
        {"Boo Boo Boo!", 2026y / 10 / 31},
        {"Happy Men's Day!", 2026y / 11 / 19},
        {"Thank you for playing!", 2026y / 11 / 26},
        {"Merry Quizmas!", 2026y / 12 / 24},
        {"Happy New Year!", 2026y / 12 / 31},
    };
    // A title unlocked a second time would overwrite its date with the later day and fail here;
    // the 14 rewards match the 14 rows.
    EXPECT_EQ(unlockedOn, expected);
    EXPECT_EQ(rewards, 14);
}

} // namespace
} // namespace quorvex
