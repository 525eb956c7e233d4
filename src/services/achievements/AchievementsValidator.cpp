/*
 * Decides which achievements the player has earned and passes them on for unlocking. One table
 * gives each achievement its family and its condition; each public check gathers the figures for
 * one family and lets Check walk the table with a test for them. Whatever passes goes to
 * GameServicesManager by its title, along with the caller's callback. Nothing is remembered here
 * between calls, so a condition met earlier passes again at the next check.
 */
#include "services/achievements/AchievementsValidator.h"

#include "core/Extensions.h"
#include "gameplay/minigames/TravelQuestions.h"
#include "persistence/DatabaseManager.h"
#include "services/achievements/GameServicesManager.h"
#include "services/stats/AnalyticsManager.h"

#include <array>

namespace quorvex {

namespace {

using Achievement = AchievementsData::AvailableAchievements;
using enum AchievementsData::AvailableAchievements;

// Says which check a rule belongs to and so how its goal is read: Fields and Answers compare a
// count with it, Travel and Diary take it as the number of one thing to complete, and Special and
// Date ignore it.
enum class Family { Fields, Answers, Travel, Diary, Special, Date };

// The defaults let a row give only what its family uses: Special needs no goal, and only Date has
// a function.
struct Rule {
    Achievement achievement;
    Family family;
    /// The count to reach, or the block or bonus level to complete.
    int goal = 0;
    // Null outside the Date family. Only the date check calls it, and it does so without testing,
    // so each Date row must supply one.
    bool (*isItsDay)(Extensions::Date) = nullptr;
};

// Each achievement apart from NONE has exactly one row. The order is visible outside: Check
// unlocks in it and InCheckOrder returns it. Date rows write out a goal of 0 only to reach the
// function that follows it.
constexpr auto rules = std::to_array<Rule>({
    {Achievement_Quorvex_Newbie, Family::Fields, 1},
    {Achievement_Beginners_luck, Family::Fields, 5},
    {Achievement_Good_start, Family::Fields, 10},
    {Achievement_You_are_doing_good, Family::Fields, 15},
    {Achievement_A_star_was_born, Family::Fields, 35},
    {Achievement_Talented, Family::Fields, 50},
    {Achievement_Awesome_possum, Family::Fields, 75},
    {Achievement_Inspiring, Family::Fields, 100},
    {Achievement_Hall_of_Fame, Family::Fields, 125},
    {Achievement_Youre_unstoppable, Family::Fields, 150},
    {Achievement_Youre_invincible, Family::Fields, 175},

    {Achievement_Intelligent, Family::Answers, 20},
    {Achievement_You_answer_like_a_master, Family::Answers, 50},
    {Achievement_Pantomath, Family::Answers, 80},
    {Achievement_Quiz_Master, Family::Answers, 100},
    {Achievement_Genius, Family::Answers, 200},
    {Achievement_Megamind, Family::Answers, 300},
    {Achievement_Knowledge_King, Family::Answers, 400},
    {Achievement_Brainiac, Family::Answers, 500},
    {Achievement_Like_a_boss, Family::Answers, 600},
    {Achievement_Chief, Family::Answers, 700},

    {Achievement_Visitor, Family::Travel, 1},
    {Achievement_Daredevil, Family::Travel, 2},
    {Achievement_Tripper, Family::Travel, 3},
    {Achievement_Traveller, Family::Travel, 4},
    {Achievement_Globetrotter, Family::Travel, 5},
    {Achievement_Adventurer, Family::Travel, 6},
    {Achievement_Pilgrim, Family::Travel, 7},
    {Achievement_Conqueror, Family::Travel, 8},
    {Achievement_Orvathen_the_Great, Family::Travel, 9},

    {Achievement_Avada_Kedavra, Family::Diary, 1},
    {Achievement_You_shall_not_pass, Family::Diary, 2},
    {Achievement_For_Narnia_and_for_Tumvel, Family::Diary, 3},
    {Achievement_Proud_American, Family::Diary, 4},
    {Achievement_You_are_a_superhero, Family::Diary, 5},
    {Achievement_We_love_you_3000, Family::Diary, 6},
    {Achievement_Why_so_serious, Family::Diary, 7},
    {Achievement_They_killed_K, Family::Diary, 8},
    {Achievement_Like_a_Kelbarro, Family::Diary, 9},
    {Achievement_Better_than_Yorrel, Family::Diary, 10},
    {Achievement_It_is_in_your_DNA, Family::Diary, 11},
    {Achievement_MoleCOOL, Family::Diary, 12},
    {Achievement_Shocking, Family::Diary, 13},
    {Achievement_Expert_sportswoman, Family::Diary, 14},
    {Achievement_Master_of_athletes, Family::Diary, 15},
    {Achievement_Best_fan, Family::Diary, 16},
    {Achievement_Special_singer, Family::Diary, 17},
    {Achievement_Professional_musician, Family::Diary, 18},
    {Achievement_Music_Ace, Family::Diary, 19},
    {Achievement_Grill_master, Family::Diary, 20},
    {Achievement_Mariachi, Family::Diary, 21},
    {Achievement_Antipode, Family::Diary, 22},
    {Achievement_Ninja, Family::Diary, 23},
    {Achievement_Shaman, Family::Diary, 24},
    {Achievement_Pizza_president, Family::Diary, 25},
    {Achievement_Sweet_life, Family::Diary, 26},
    {Achievement_A_muffin_for_you, Family::Diary, 27},
    {Achievement_Tea_at_Five, Family::Diary, 28},

    {Achievement_Professional_Troll, Family::Special},

    {Achievement_Merry_Quizmas, Family::Date, 0, Extensions::JeVianoce},
    {Achievement_Boo_Boo_Boo, Family::Date, 0, Extensions::JeHalloween},
    {Achievement_Happy_New_Year, Family::Date, 0, Extensions::JeNovyRok},
    {Achievement_Thank_you_for_playing, Family::Date, 0, Extensions::JeThanksgiving},
    {Achievement_Happy_Mens_Day, Family::Date, 0, Extensions::JeDenMuzov},
    {Achievement_Happy_Womens_Day, Family::Date, 0, Extensions::JeDenZien},
    {Achievement_Happy_Saint_Patricks_Day, Family::Date, 0, Extensions::JeDenSvPatrika},
    {Achievement_We_wish_you_love, Family::Date, 0, Extensions::JeDenSvValentina},
    {Achievement_Make_peace_not_war, Family::Date, 0, Extensions::JeSvDenMieru},
    {Achievement_Happy_BDay_Fernikodon, Family::Date, 0, Extensions::JeFernikoveNarodeniny},
    {Achievement_Oh_Happy_Day, Family::Date, 0, Extensions::JeSvDenStastia},
    {Achievement_All_the_best, Family::Date, 0, Extensions::JeSvDenZdravia},
    {Achievement_Save_me, Family::Date, 0, Extensions::JeSvDenZeme},
    {Achievement_BFF_3, Family::Date, 0, Extensions::JeSvDenPriatelstva},
});

/// Unlocks, in order, those of a family whose rule holds.
void Check(Family family, const Action& reward, const std::function<bool(const Rule&)>& holds) {
    // Doesn't stop at the first match, so one call may unlock several achievements, and the same
    // callback is passed with each. The family is compared first, so a test never sees a rule of
    // another family; the date test depends on that.
    for (const Rule& rule : rules)
        if (rule.family == family && holds(rule))
            GameServicesManager::Instance().UnlockAchievement(
                AchievementsData::GetAchievementConstatFromEnum(rule.achievement), reward);
}

} // namespace

// Goals are thresholds, so each one reached passes: with 12 fields, the rules for 1, 5 and 10 hold
// and the one for 15 doesn't. The count is read once, before the walk.
void AchievementsValidator::VyhodnotAchPrePolicka(const Action& callback) {
    const int won = AnalyticsManager::Instance().IST().PocetZodpovedanychBasicPolicok();
    Check(Family::Fields, callback, [won](const Rule& rule) { return won >= rule.goal; });
}

// Works like the check for fields, with right answers as the count: 80 meets the goals 20, 50 and
// 80.
void AchievementsValidator::VyhodnotAchPreOdpovede(const Action& callback) {
    const int right = AnalyticsManager::Instance().IST().PocetVsetkychUspesnychBasicOdpovedi();
    Check(Family::Answers, callback, [right](const Rule& rule) { return right >= rule.goal; });
}

// Here the goal names one block, so each rule stands alone: rule 4 may hold while rule 3 doesn't.
void AchievementsValidator::VyhodnotAchPreSvetyLandy(const Action& callback) {
    Check(Family::Travel, callback,
          [](const Rule& rule) { return TravelQuestions::Instance().IsTravelQuestionCompleted(rule.goal); });
}

// Asks the database about each bonus level by its number, so completing level 7 says nothing about
// 6 or 8.
void AchievementsValidator::VyhodnotAchPreBonusy(const Action& callback) {
    Check(Family::Diary, callback,
          [](const Rule& rule) { return Database().IsSpecialQuestionsDiaryCompleted(rule.goal); });
}

// Holds when the wrong answers equal the questions in the field, such as 5 of 5. The family has a
// single row, so the test needs nothing from the rule. It is plain equality, so 0 and 0 hold as
// well.
void AchievementsValidator::VyhodnotAchPreProfessionalTroll(int pocetIncorrect, int pocetOtazokVPolicku,
                                                            const Action& callback) {
    Check(Family::Special, callback, [=](const Rule&) { return pocetIncorrect == pocetOtazokVPolicku; });
}

void AchievementsValidator::VyhodnotAchPreDatumy(const Action& callback) {
    // Rounds the player's local time down to the day, so 23:59 still counts as that day. It is
    // read once, so all rules judge the same date even if midnight passes during the walk.
    const Extensions::Date today{std::chrono::floor<std::chrono::days>(Device().clock.LocalNow())};
    Check(Family::Date, callback, [today](const Rule& rule) { return rule.isItsDay(today); });
}

bool AchievementsValidator::IsAchievementUnlockedAlready(const std::string& achievementName) const {
    // Asks only the database and its offline flag, not the game services. An achievement with no
    // row counts as locked.
    const auto row = Database().GetAchievement(achievementName);
    return row && row->isAchievementUnlockedOffline;
}

// Copies the table's order, so the list runs from the Fields achievements to the Date ones and
// follows any reordering of the rows.
std::vector<Achievement> AchievementsValidator::InCheckOrder() {
    std::vector<Achievement> achievements;
    for (const Rule& rule : rules)
        achievements.push_back(rule.achievement);
    return achievements;
}

} // namespace quorvex
