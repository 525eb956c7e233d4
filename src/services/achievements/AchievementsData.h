/*
 * Declares the enumerators that code uses for achievements and the static conversions between them
 * and their texts. Titles go in and out through the first two functions, and the third accepts an
 * enumerator's own spelling. A text that matches nothing gives NONE, so callers have to check for
 * it before using the result.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvex {

/// The catalogue of achievements. Each has a fixed English title, which is its identity in the saved progress, with the
/// game services and in the analytics.
struct AchievementsData {
    // Members are spelt after their titles: "Achievement_", then the words joined by underscores,
    // without punctuation. FromMemberName relies on this, so a member that strays from its title
    // can't be found by its name. The values count up in order of declaration, so inserting one in
    // the middle renumbers those after it.
    enum class AvailableAchievements : std::int32_t {
        // Marks a failed lookup and has no title. At -1 it keeps 0 free for the first real
        // achievement.
        NONE = -1,
        Achievement_Oh_Happy_Day,
        Achievement_Music_Ace,
        Achievement_Thank_you_for_playing,
        Achievement_Megamind,
        Achievement_It_is_in_your_DNA,
        Achievement_Quorvex_Newbie,
        Achievement_Pantomath,
        Achievement_Professional_musician,
        Achievement_Boo_Boo_Boo,
        Achievement_Genius,
        Achievement_Knowledge_King,
        Achievement_Shaman,
        Achievement_Daredevil,
        Achievement_Adventurer,
        Achievement_You_are_doing_good,
        Achievement_You_answer_like_a_master,
        Achievement_Special_singer,
        Achievement_Inspiring,
        Achievement_Make_peace_not_war,
        Achievement_All_the_best,
        Achievement_Avada_Kedavra,
        Achievement_Sweet_life,
        // The apostrophe of "You're" is dropped, not replaced.
        Achievement_Youre_invincible,
        Achievement_We_love_you_3000,
        Achievement_MoleCOOL,
        Achievement_Professional_Troll,
        Achievement_You_shall_not_pass,
        Achievement_Why_so_serious,
        Achievement_They_killed_K,
        Achievement_Youre_unstoppable,
        Achievement_Mariachi,
        Achievement_Antipode,
        Achievement_Happy_New_Year,
        Achievement_Pizza_president,
        Achievement_Master_of_athletes,
        Achievement_For_Narnia_and_for_Tumvel,
        Achievement_A_star_was_born,
        Achievement_Happy_Womens_Day,
        Achievement_Good_start,
        Achievement_Ninja,
        Achievement_Pilgrim,
        Achievement_Quiz_Master,
        Achievement_Best_fan,
        Achievement_Brainiac,
        Achievement_Chief,
        Achievement_Like_a_Kelbarro,
        Achievement_Tripper,
        Achievement_Intelligent,
        Achievement_Conqueror,
        Achievement_Globetrotter,
        Achievement_Expert_sportswoman,
        // The hyphen of "B-Day" is dropped too, so no underscore splits the word.
        Achievement_Happy_BDay_Fernikodon,
        Achievement_Tea_at_Five,
        Achievement_We_wish_you_love,
        Achievement_Talented,
        Achievement_A_muffin_for_you,
        Achievement_Shocking,
        Achievement_Save_me,
        Achievement_You_are_a_superhero,
        // From "BFF <3": the space becomes the underscore, the sign goes and the digit stays.
        Achievement_BFF_3,
        Achievement_Proud_American,
        Achievement_Awesome_possum,
        Achievement_Better_than_Yorrel,
        Achievement_Like_a_boss,
        Achievement_Visitor,
        Achievement_Hall_of_Fame,
        Achievement_Grill_master,
        Achievement_Happy_Saint_Patricks_Day,
        Achievement_Merry_Quizmas,
        Achievement_Happy_Mens_Day,
        Achievement_Beginners_luck,
        Achievement_Traveller,
        Achievement_Orvathen_the_Great,
    };

    /// The title; empty for anything that is no achievement.
    static std::string GetAchievementConstatFromEnum(AvailableAchievements achEnum);
    /// The achievement with exactly this title, or `NONE`.
    static AvailableAchievements GetEnumFromAchievementConstat(std::string_view achievementConstant);
    /// The achievement whose member is spelt so, as in "Achievement_Good_start", or `NONE`.
    static AvailableAchievements FromMemberName(std::string_view name);
};

} // namespace quorvex
