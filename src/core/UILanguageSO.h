#pragma once

#include "platform/SystemLanguage.h"
#include "services/achievements/AchievementsData.h"

#include <filesystem>
#include <string>
#include <vector>

namespace quorvex {

/// The name and description of one achievement.
struct UILanguageAchievementsDataContainer {
    AchievementsData::AvailableAchievements achievement = AchievementsData::AvailableAchievements::NONE;
    std::string achievementName;
    std::string achievementDescription;
};

struct UILanguageAchievementsSO {
    std::string kod;
    std::vector<UILanguageAchievementsDataContainer> achievementy;
};

/// The title and body of one reminder to come back.
struct NoActivityReminderNotifikacia {
    std::string nadpis;
    std::string obsah;
};

/// What a basic field's summary may say for a number of right answers.
struct UILanguageBasicQuestionSumarTexty {
    int pocetUspesnychOdpovedi = 0;
    std::vector<std::string> kratkeTexty;
    std::vector<std::string> dlheTexty;
};

/// What a bonus game's summary may say for a number of stars.
struct UILanguageSpecialMinihraSumarTexty {
    int pocetZiskanychHviezdiciek = 0;
    std::vector<std::string> kratkeTexty;
    std::vector<std::string> dlheTexty;
};

struct IOSInfoPlistStringsDataContainer {
    std::string key;
    std::string val;
};

/// Texts that describe the application in another platform's package. The game does not read them.
struct UILanguageIOSInfoPlistStrings {
    std::string langCode;
    std::vector<IOSInfoPlistStringsDataContainer> infoPlistEntries;
};

/// Every text of one display language that is not a question.
struct UILanguageSO {
    /// Reads every language in a folder, or throws an `AssetError`.
    static std::vector<UILanguageSO> LoadAll(const std::filesystem::path& folder);

    std::string kodJazyka;
    SystemLanguage jazyk = SystemLanguage::English;
    /// The picture of its flag.
    std::string vlajka;
    /// Its alphabet, in upper case.
    std::string abeceda;

    std::vector<UILanguageAchievementsSO> achievementy;
    std::vector<NoActivityReminderNotifikacia> firstNoActivityReminderNotifikacie;
    std::vector<NoActivityReminderNotifikacia> secondNoActivityReminderNotifikacie;
    std::vector<NoActivityReminderNotifikacia> thirdNoActivityReminderNotifikacie;
    std::vector<UILanguageBasicQuestionSumarTexty> basicQuestionSumarneTexty;
    std::vector<UILanguageSpecialMinihraSumarTexty> specialMinihraSumarneTexty;
    UILanguageIOSInfoPlistStrings iosInfoPlistStrings;

    // The settings.
    std::string nastaveniaJazyk;
    std::string nastaveniaInvertovanieOvladania;
    std::string nastaveniaCitlivostOvladania;
    std::string nastaveniaHudba;
    std::string nastaveniaZvuky;
    std::string nastaveniaVibracie;
    std::string nastaveniaNotifikacie;
    std::string nastaveniaZnovuOdfotit;
    std::string nastaveniaSelfie;
    std::string nastaveniaZmazatProgress;
    std::string nastaveniaResetnutTutorialniky;
    std::string personalizovaneReklamyHlaska;
    std::string zmazatUdajeHlaska;
    std::string nastaveniaPersonalizovaneReklamy;

    // The block summary and the bonus screen.
    std::string sumarLeveluHotovo;
    std::string sumarLeveluHraj;
    std::string sumarLeveluTakmer;
    std::string sumarLeveluPokracovat;
    std::string sumarLeveluHrat;
    std::string sumarLeveluNavrat;
    std::string bonusOdomknutiePlatbaOznam;
    std::string bonusSkipnutiePlatbaOznam;
    std::string bonusNazovText;
    std::string bonusPreskocitText;

    // The shop.
    std::string obchodObchod;
    std::string obchodUniverzita;
    std::string obchodUniverzitaVstupit;
    std::string obchodMaxZivoty;

    // Notifications.
    std::string notifikaciaNepovolenaKamera;
    std::string notifikaciaZivotNadpis;
    std::string notifikaciaZivotPopis;
    std::string notifikaciaUniverzitaNadpis;
    std::string notifikaciaUniverzitaPopis;

    // Tutorials.
    std::string tutUvitanie1;
    std::string tutUvitanie2;
    std::string tutUvitanie3;
    std::string tutNastavenia1;
    std::string tutNastavenia2;
    std::string tutNastaveniaReset1;
    std::string tutObchod1;
    std::string tutObchod2;
    std::string tutUniverzita1;
    std::string tutUniverzita2;
    std::string tutAchievementy1;
    std::string tutAchievementy2;
    std::string tutFirstGameplay1;
    std::string tutFirstGameplay2;
    std::string tutFirstBonusUnlock1;
    std::string tutBBQ1;
    std::string tutBBQ2;
    std::string tutBBQ3;
    std::string tutBBQSumar1;
    std::string tutBBQSumar2;
    std::string tutBonus1;
    std::string tutBonus2;
    std::string tutBonus3;
    std::string tutBonus4;
    std::string tutBonus5;
    std::string tutBonus6;
    std::string tutBonus7;
    std::string tutTQSumar1;
    std::string tutTQSumar2;

    // Dialogs and status lines.
    std::string noNetOznam;
    std::string oznamPokracovat;
    std::string extendedPlatbaNadpis;
    std::string gameServicesLoginOznam;
    std::string ziadneZivotyGameplayOznam;
    std::string reklamaSaNacitavaOznam;
    std::string vycerpaneReklamyNaDanyDenOznam;
};

} // namespace quorvex
