/*
 * Turns a folder of JSON files into one `UILanguageSO` each. `LoadAll` lists the files and passes
 * each through `ReadLanguage`, which fills the plain texts from a table of names and members, and
 * the nested lists through small readers built on `ReadEach`. Reading is strict: a missing
 * required field, an unknown achievement or a summary without texts throws instead of leaving a
 * gap. Nothing is cached here, and the caller owns the returned records.
 */
#include "core/UILanguageSO.h"

#include "core/JsonAsset.h"

namespace quorvex {

namespace {

using nlohmann::json;

// Pairs each JSON name with the member that receives it, so one loop in `ReadLanguage` covers the
// plain texts. A name listed here is required in every language file; a text member added to the
// struct but not here stays empty without an error.
constexpr auto textFields = std::to_array<std::pair<const char*, std::string UILanguageSO::*>>({
    {"kodJazyka", &UILanguageSO::kodJazyka},
    {"vlajka", &UILanguageSO::vlajka},
    {"abeceda", &UILanguageSO::abeceda},
    {"nastaveniaJazyk", &UILanguageSO::nastaveniaJazyk},
    {"nastaveniaInvertovanieOvladania", &UILanguageSO::nastaveniaInvertovanieOvladania},
    {"nastaveniaCitlivostOvladania", &UILanguageSO::nastaveniaCitlivostOvladania},
    {"nastaveniaHudba", &UILanguageSO::nastaveniaHudba},
    {"nastaveniaZvuky", &UILanguageSO::nastaveniaZvuky},
    {"nastaveniaVibracie", &UILanguageSO::nastaveniaVibracie},
    {"nastaveniaNotifikacie", &UILanguageSO::nastaveniaNotifikacie},
    {"nastaveniaZnovuOdfotit", &UILanguageSO::nastaveniaZnovuOdfotit},
    {"nastaveniaSelfie", &UILanguageSO::nastaveniaSelfie},
    {"nastaveniaZmazatProgress", &UILanguageSO::nastaveniaZmazatProgress},
    {"nastaveniaResetnutTutorialniky", &UILanguageSO::nastaveniaResetnutTutorialniky},
    {"sumarLeveluHotovo", &UILanguageSO::sumarLeveluHotovo},
    {"sumarLeveluHraj", &UILanguageSO::sumarLeveluHraj},
    {"sumarLeveluTakmer", &UILanguageSO::sumarLeveluTakmer},
    {"sumarLeveluPokracovat", &UILanguageSO::sumarLeveluPokracovat},
    {"sumarLeveluHrat", &UILanguageSO::sumarLeveluHrat},
    {"sumarLeveluNavrat", &UILanguageSO::sumarLeveluNavrat},
    {"notifikaciaNepovolenaKamera", &UILanguageSO::notifikaciaNepovolenaKamera},
    {"personalizovaneReklamyHlaska", &UILanguageSO::personalizovaneReklamyHlaska},
    {"zmazatUdajeHlaska", &UILanguageSO::zmazatUdajeHlaska},
    {"nastaveniaPersonalizovaneReklamy", &UILanguageSO::nastaveniaPersonalizovaneReklamy},
    {"noNetOznam", &UILanguageSO::noNetOznam},
    {"oznamPokracovat", &UILanguageSO::oznamPokracovat},
    {"obchodObchod", &UILanguageSO::obchodObchod},
    {"obchodUniverzita", &UILanguageSO::obchodUniverzita},
    {"obchodUniverzitaVstupit", &UILanguageSO::obchodUniverzitaVstupit},
    {"obchodMaxZivoty", &UILanguageSO::obchodMaxZivoty},
    {"extendedPlatbaNadpis", &UILanguageSO::extendedPlatbaNadpis},
    {"notifikaciaZivotNadpis", &UILanguageSO::notifikaciaZivotNadpis},
    {"notifikaciaZivotPopis", &UILanguageSO::notifikaciaZivotPopis},
    {"notifikaciaUniverzitaNadpis", &UILanguageSO::notifikaciaUniverzitaNadpis},
    {"notifikaciaUniverzitaPopis", &UILanguageSO::notifikaciaUniverzitaPopis},
    {"gameServicesLoginOznam", &UILanguageSO::gameServicesLoginOznam},
    {"bonusOdomknutiePlatbaOznam", &UILanguageSO::bonusOdomknutiePlatbaOznam},
    {"bonusSkipnutiePlatbaOznam", &UILanguageSO::bonusSkipnutiePlatbaOznam},
    {"bonusNazovText", &UILanguageSO::bonusNazovText},
    {"bonusPreskocitText", &UILanguageSO::bonusPreskocitText},
    {"ziadneZivotyGameplayOznam", &UILanguageSO::ziadneZivotyGameplayOznam},
    {"reklamaSaNacitavaOznam", &UILanguageSO::reklamaSaNacitavaOznam},
    {"vycerpaneReklamyNaDanyDenOznam", &UILanguageSO::vycerpaneReklamyNaDanyDenOznam},
    {"tutUvitanie1", &UILanguageSO::tutUvitanie1},
    {"tutUvitanie2", &UILanguageSO::tutUvitanie2},
    {"tutUvitanie3", &UILanguageSO::tutUvitanie3},
    {"tutNastavenia1", &UILanguageSO::tutNastavenia1},
    {"tutNastavenia2", &UILanguageSO::tutNastavenia2},
    {"tutNastaveniaReset1", &UILanguageSO::tutNastaveniaReset1},
    {"tutObchod1", &UILanguageSO::tutObchod1},
    {"tutObchod2", &UILanguageSO::tutObchod2},
    {"tutUniverzita1", &UILanguageSO::tutUniverzita1},
    {"tutUniverzita2", &UILanguageSO::tutUniverzita2},
    {"tutAchievementy1", &UILanguageSO::tutAchievementy1},
    {"tutAchievementy2", &UILanguageSO::tutAchievementy2},
    {"tutFirstGameplay1", &UILanguageSO::tutFirstGameplay1},
    {"tutFirstGameplay2", &UILanguageSO::tutFirstGameplay2},
    {"tutFirstBonusUnlock1", &UILanguageSO::tutFirstBonusUnlock1},
    {"tutBBQ1", &UILanguageSO::tutBBQ1},
    {"tutBBQ2", &UILanguageSO::tutBBQ2},
    {"tutBBQ3", &UILanguageSO::tutBBQ3},
    {"tutBBQSumar1", &UILanguageSO::tutBBQSumar1},
    {"tutBBQSumar2", &UILanguageSO::tutBBQSumar2},
    {"tutBonus1", &UILanguageSO::tutBonus1},
    {"tutBonus2", &UILanguageSO::tutBonus2},
    {"tutBonus3", &UILanguageSO::tutBonus3},
    {"tutBonus4", &UILanguageSO::tutBonus4},
    {"tutBonus5", &UILanguageSO::tutBonus5},
    {"tutBonus6", &UILanguageSO::tutBonus6},
    {"tutBonus7", &UILanguageSO::tutBonus7},
    {"tutTQSumar1", &UILanguageSO::tutTQSumar1},
    {"tutTQSumar2", &UILanguageSO::tutTQSumar2},
});

// The element type follows from what `read` returns for one entry, so the same helper builds
// structs and lists within lists. Order is kept, an empty list gives an empty vector, and an
// exception from `read` abandons the whole list.
template <class Reader>
auto ReadEach(const json& list, Reader read) {
    std::vector<std::invoke_result_t<Reader, const json&>> items;
    for (const json& item : list)
        items.push_back(read(item));
    return items;
}

UILanguageAchievementsDataContainer ReadAchievement(const json& entry) {
    const std::string member = entry.at("achievement");
    const auto achievement = AchievementsData::FromMemberName(member);
    // `NONE` marks a name that matches nothing. Throwing lets a misspelt achievement stop the load
    // with its name in the message, rather than file its texts under `NONE`.
    if (achievement == AchievementsData::AvailableAchievements::NONE)
        throw std::runtime_error("there is no achievement named " + member);
    return {achievement, entry.at("achievementName"), entry.at("achievementDescription")};
}

// Entries need both `nadpis` and `obsah`, but the list itself may be empty; `UITextManager` then
// returns a blank reminder.
std::vector<NoActivityReminderNotifikacia> ReadReminders(const json& list) {
    return ReadEach(list, [](const json& entry) {
        return NoActivityReminderNotifikacia{entry.at("nadpis"), entry.at("obsah")};
    });
}

// Serves both summary types, which differ in the JSON name of their result number. The braces fill
// members by position, so a `Record` must declare the number first, then `kratkeTexty`, then
// `dlheTexty`.
template <class Record>
std::vector<Record> ReadSummaries(const json& list, const char* resultField) {
    return ReadEach(list, [resultField](const json& entry) {
        Record record{entry.at(resultField), entry.at("kratkeTexty"), entry.at("dlheTexty")};
        // One empty list is enough to fail, so a result that has a record offers something to pick
        // in both. For a result of 3 the message reads `pocetUspesnychOdpovedi 3 has no texts`.
        if (record.kratkeTexty.empty() || record.dlheTexty.empty())
            throw std::runtime_error(std::string(resultField) + ' ' + entry.at(resultField).dump() + " has no texts");
        return record;
    });
}

UILanguageSO ReadLanguage(const json& file) {
    UILanguageSO language;
    language.jazyk = ReadJazyk(file);
    for (const auto& [name, field] : textFields) {
        // Assigning a number or a list would throw as well, but this message names the field at
        // fault.
        if (!file.at(name).is_string())
            throw std::runtime_error(std::string(name) + " is not a text");
        language.*field = file.at(name);
    }

    // The outer list holds groups and the inner one their achievements. `kod` may be missing and
    // is then empty, while a group without `achievementy` throws.
    language.achievementy = ReadEach(file.at("achievementy"), [](const json& list) {
        return UILanguageAchievementsSO{list.value("kod", ""), ReadEach(list.at("achievementy"), ReadAchievement)};
    });
    language.firstNoActivityReminderNotifikacie = ReadReminders(file.at("firstNoActivityReminderNotifikacie"));
    language.secondNoActivityReminderNotifikacie = ReadReminders(file.at("secondNoActivityReminderNotifikacie"));
    language.thirdNoActivityReminderNotifikacie = ReadReminders(file.at("thirdNoActivityReminderNotifikacie"));
    language.basicQuestionSumarneTexty = ReadSummaries<UILanguageBasicQuestionSumarTexty>(
        file.at("basicQuestionSumarneTexty"), "pocetUspesnychOdpovedi");
    language.specialMinihraSumarneTexty = ReadSummaries<UILanguageSpecialMinihraSumarTexty>(
        file.at("specialMinihraSumarneTexty"), "pocetZiskanychHviezdiciek");

    // Refers into `file` and is used only within this call; what the record keeps is copied into
    // its own strings.
    const json& plist = file.at("iosInfoPlistStrings");
    language.iosInfoPlistStrings.langCode = plist.at("langCode");
    language.iosInfoPlistStrings.infoPlistEntries = ReadEach(plist.at("infoPlistEntries"), [](const json& entry) {
        return IOSInfoPlistStringsDataContainer{entry.at("key"), entry.at("val")};
    });
    return language;
}

} // namespace

// Records follow the order in which the files are listed. The first file that fails ends the load,
// so no partial set is returned.
std::vector<UILanguageSO> UILanguageSO::LoadAll(const std::filesystem::path& folder) {
    std::vector<UILanguageSO> languages;
    for (const std::filesystem::path& file : ListAssets(folder, ".json"))
        languages.push_back(ReadJsonAsset(file, ReadLanguage));
    // A folder with no JSON file is an error, so a returned vector has at least one element.
    if (languages.empty())
        throw AssetError(folder, "holds no language");
    return languages;
}

} // namespace quorvex
