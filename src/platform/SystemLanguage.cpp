/*
 * Translates between language values, names and codes through a single table. A row's position is
 * the numeric value of its language, so one direction is an index and the other a search.
 */
#include "platform/SystemLanguage.h"

#include <algorithm>
#include <array>

namespace quorvex {

namespace {

struct Language {
    std::string_view name;
    std::string_view code;
};

// Rows must stand in the order of the SystemLanguage values, with Unknown last; a swapped pair
// would still compile, since the check below compares only the count.
constexpr auto languages = std::to_array<Language>({
    {"Albanian", "sq"},   {"Basque", "eu"},    {"Belarusian", "be"}, {"Bosnian", "bs"},    {"Bulgarian", "bg"},
    {"Catalan", "ca"},    {"Croatian", "hr"},  {"Czech", "cs"},      {"Danish", "da"},     {"Dutch", "nl"},
    {"English", "en"},    {"Estonian", "et"},  {"Finnish", "fi"},    {"French", "fr"},     {"German", "de"},
    {"Greek", "el"},      {"Hungarian", "hu"}, {"Icelandic", "is"},  {"Italian", "it"},    {"Latvian", "lv"},
    {"Lithuanian", "lt"}, {"Norwegian", "nb"}, {"Polish", "pl"},     {"Portuguese", "pt"}, {"Romanian", "ro"},
    {"Russian", "ru"},    {"Serbian", "sr"},   {"Slovak", "sk"},     {"Slovenian", "sl"},  {"Spanish", "es"},
    {"Swedish", "sv"},    {"Turkish", "tr"},   {"Ukrainian", "uk"},  {"Unknown", ""},
});
static_assert(languages.size() == static_cast<std::size_t>(SystemLanguage::Unknown) + 1);

// The member pointer picks the column to search, so names and codes share this code. The match is
// exact, including case: "cs" is found at index 7, "CS" is not found.
std::optional<SystemLanguage> Find(std::string_view Language::*column, std::string_view value) {
    const auto found = std::ranges::find(languages, value, column);
    if (found == languages.end())
        return std::nullopt;
    return static_cast<SystemLanguage>(found - languages.begin());
}

} // namespace

std::string_view NameOf(SystemLanguage language) {
    return languages.at(static_cast<std::size_t>(language)).name;
}

std::optional<SystemLanguage> LanguageNamed(std::string_view name) {
    return Find(&Language::name, name);
}

// Never fails: a code without a row becomes Unknown, whereas LanguageNamed leaves that case to its
// caller.
SystemLanguage LanguageOfCode(std::string_view code) {
    return Find(&Language::code, code).value_or(SystemLanguage::Unknown);
}

} // namespace quorvex
