/*
 * Translates achievements between three forms: the enumerator, the English title and the spelling
 * of the enumerator's name. One constant table pairs enumerators with titles, and the spelling is
 * derived from the title when it is needed, so it is not stored. Each lookup scans the table for
 * an exact match and answers with NONE or an empty string when there is none. There is no state
 * beyond the table.
 */
#include "services/achievements/AchievementsData.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace quorvex {

namespace {

using Achievement = AchievementsData::AvailableAchievements;
using enum AchievementsData::AvailableAchievements;

// The title views a string literal, which lives as long as the program, so the table owns no text.
struct Entry {
    Achievement achievement;
    std::string_view title;
};

// Every enumerator but NONE has a row here. A new one needs its own row, as nothing ties the two
// lists together at compile time: without it, its title comes back empty and neither text lookup
// finds it. The order of rows matters only for duplicates, where the first match wins.
constexpr auto catalogue = std::to_array<Entry>({
    {Achievement_Oh_Happy_Day, "Oh Happy Day!"},
    {Achievement_Music_Ace, "Music Ace"},
    {Achievement_Thank_you_for_playing, "Thank you for playing!"},
    {Achievement_Megamind, "Megamind"},
    {Achievement_It_is_in_your_DNA, "It is in your DNA!"},
    {Achievement_Quorvex_Newbie, "Quorvex Newbie"},
    {Achievement_Pantomath, "Pantomath"},
    {Achievement_Professional_musician, "Professional musician"},
    {Achievement_Boo_Boo_Boo, "Boo Boo Boo!"},
    {Achievement_Genius, "Genius"},
    {Achievement_Knowledge_King, "Knowledge King"},
    {Achievement_Shaman, "Shaman"},
    {Achievement_Daredevil, "Daredevil"},
    {Achievement_Adventurer, "Adventurer"},
    {Achievement_You_are_doing_good, "You are doing good!"},
    {Achievement_You_answer_like_a_master, "You answer like a master!"},
    {Achievement_Special_singer, "Special singer"},
    {Achievement_Inspiring, "Inspiring"},
    {Achievement_Make_peace_not_war, "Make peace, not war!"},
    {Achievement_All_the_best, "All the best!"},
    {Achievement_Avada_Kedavra, "Avada Kedavra"},
    {Achievement_Sweet_life, "Sweet life"},
    {Achievement_Youre_invincible, "You're invincible!"},
    {Achievement_We_love_you_3000, "We love you 3000!"},
    {Achievement_MoleCOOL, "MoleCOOL!"},
    {Achievement_Professional_Troll, "Professional Troll"},
    {Achievement_You_shall_not_pass, "You shall not pass!"},
    {Achievement_Why_so_serious, "Why so serious?"},
    {Achievement_They_killed_K, "They killed K!"},
    {Achievement_Youre_unstoppable, "You're unstoppable!"},
    {Achievement_Mariachi, "Mariachi"},
    {Achievement_Antipode, "Antipode"},
    {Achievement_Happy_New_Year, "Happy New Year!"},
    {Achievement_Pizza_president, "Pizza president"},
    {Achievement_Master_of_athletes, "Master of athletes"},
    {Achievement_For_Narnia_and_for_Tumvel, "For Narnia and for Tumvel!"},
    {Achievement_A_star_was_born, "A star was born"},
    {Achievement_Happy_Womens_Day, "Happy Women's Day!"},
    {Achievement_Good_start, "Good start"},
    {Achievement_Ninja, "Ninja"},
    {Achievement_Pilgrim, "Pilgrim"},
    {Achievement_Quiz_Master, "Quiz Master"},
    {Achievement_Best_fan, "Best fan"},
    {Achievement_Brainiac, "Brainiac"},
    {Achievement_Chief, "Chief"},
    {Achievement_Like_a_Kelbarro, "Like a Kelbarro!"},
    {Achievement_Tripper, "Tripper"},
    {Achievement_Intelligent, "Intelligent"},
    {Achievement_Conqueror, "Conqueror"},
    {Achievement_Globetrotter, "Globetrotter"},
    {Achievement_Expert_sportswoman, "Expert sportswoman"},
    {Achievement_Happy_BDay_Fernikodon, "Happy B-Day Fernikodon!"},
    {Achievement_Tea_at_Five, "Tea at Five"},
    {Achievement_We_wish_you_love, "We wish you love!"},
    {Achievement_Talented, "Talented"},
    {Achievement_A_muffin_for_you, "A muffin for you"},
    {Achievement_Shocking, "Shocking!"},
    {Achievement_Save_me, "Save me!"},
    {Achievement_You_are_a_superhero, "You are a superhero!"},
    {Achievement_BFF_3, "BFF <3"},
    {Achievement_Proud_American, "Proud American"},
    {Achievement_Awesome_possum, "Awesome possum"},
    {Achievement_Better_than_Yorrel, "Better than Yorrel!"},
    {Achievement_Like_a_boss, "Like a boss"},
    {Achievement_Visitor, "Visitor"},
    {Achievement_Hall_of_Fame, "Hall of Fame!"},
    {Achievement_Grill_master, "Grill master"},
    {Achievement_Happy_Saint_Patricks_Day, "Happy Saint Patrick's Day!"},
    {Achievement_Merry_Quizmas, "Merry Quizmas!"},
    {Achievement_Happy_Mens_Day, "Happy Men's Day!"},
    {Achievement_Beginners_luck, "Beginner's luck"},
    {Achievement_Traveller, "Traveller"},
    {Achievement_Orvathen_the_Great, "Orvathen the Great"},
});

/// A member is named by the words of its title, without their punctuation.
std::string MemberName(const Entry& entry) {
    // Must reproduce the enumerator's spelling exactly, or FromMemberName won't find it; rewording
    // a title therefore means renaming its member. "Make peace, not war!" gives
    // Achievement_Make_peace_not_war, and "BFF <3" gives Achievement_BFF_3.
    std::string name = "Achievement_";
    for (const char character : entry.title) {
        // Each space becomes one underscore. Letters and digits are kept with their case, and
        // anything else, such as an apostrophe or a hyphen, vanishes without leaving an
        // underscore.
        if (character == ' ')
            name += '_';
        else if (std::isalnum(static_cast<unsigned char>(character)))
            name += character;
    }
    return name;
}

// The key is what std::ranges::find applies to each entry before comparing: a pointer to the title
// member, or the function that builds the name. One search thus serves both text lookups. The
// comparison is case-sensitive and takes the whole text.
template <class Key>
Achievement FindBy(Key key, std::string_view text) {
    const auto entry = std::ranges::find(catalogue, text, key);
    return entry == catalogue.end() ? NONE : entry->achievement;
}

} // namespace

std::string AchievementsData::GetAchievementConstatFromEnum(Achievement achEnum) {
    // NONE has no row, so it ends the search without a match, as does a number cast to the enum
    // that matches no member.
    const auto entry = std::ranges::find(catalogue, achEnum, &Entry::achievement);
    return std::string(entry == catalogue.end() ? "" : entry->title);
}

Achievement AchievementsData::GetEnumFromAchievementConstat(std::string_view achievementConstant) {
    return FindBy(&Entry::title, achievementConstant);
}

Achievement AchievementsData::FromMemberName(std::string_view name) {
    // Builds a new string for each entry it passes, so this costs more than the lookup by title.
    return FindBy(MemberName, name);
}

} // namespace quorvex
