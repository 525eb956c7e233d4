/*
 * Checks that the values 0 to 72 and their titles convert into each other without loss, and that
 * lookups by title or by member name accept exact text and answer NONE to the rest.
 */
#include "services/achievements/AchievementsData.h"

#include <gtest/gtest.h>

namespace quorvex {
namespace {

using Achievement = AchievementsData::AvailableAchievements;
using enum AchievementsData::AvailableAchievements;

TEST(AchievementCatalogue, EachOfThe73HasATitleOfItsOwn) {
    for (int value = 0; value < 73; ++value) {
        const auto achievement = static_cast<Achievement>(value);
        // If two values shared a title, the reverse lookup could return just one of them, so this
        // round trip also proves the titles differ.
        const std::string title = AchievementsData::GetAchievementConstatFromEnum(achievement);
        EXPECT_EQ(AchievementsData::GetEnumFromAchievementConstat(title), achievement) << title;
    }
    EXPECT_EQ(AchievementsData::GetAchievementConstatFromEnum(NONE), "");
    EXPECT_EQ(AchievementsData::GetAchievementConstatFromEnum(static_cast<Achievement>(73)), "");
}

TEST(AchievementCatalogue, OnlyExactTitlesAndMemberNamesAreKnown) {
    EXPECT_EQ(AchievementsData::FromMemberName("Achievement_BFF_3"), Achievement_BFF_3);
    EXPECT_EQ(AchievementsData::FromMemberName("Achievement_Happy_BDay_Fernikodon"), Achievement_Happy_BDay_Fernikodon);

    // "Save me" is a real title without its exclamation mark, which a prefix match would wrongly
    // accept.
    for (const char* text : {"", "genius", "Save me", "Achievement_", "Achievement_genius", "NONE"}) {
        EXPECT_EQ(AchievementsData::GetEnumFromAchievementConstat(text), NONE) << text;
        EXPECT_EQ(AchievementsData::FromMemberName(text), NONE) << text;
    }
}

} // namespace
} // namespace quorvex
