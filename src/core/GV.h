#pragma once

#include "platform/Colour.h"
#include "platform/SystemLanguage.h"
#include "platform/Time.h"

#include <string>
#include <string_view>

namespace quorvex {

/// The currency of a price.
enum class TypMeny { Coins, Dollars };

/// The game's fixed numbers, colours and waits, its remotely tunable values, and its small rules.
struct GV {
    enum class SpecialMinihra { MOZNOSTI, TF, PEXESO };

    /// What a bonus level's three best results are worth, in per cent of the level.
    struct BonusStats {
        int moznosti_percenta = 0;
        int tf_percenta = 0;
        int pexeso_percenta = 0;
        int celkove_percenta = 0;
    };

    // Colours.
    static constexpr Colour ZakladnaFarba{255, 255, 255};
    static constexpr Colour ZelenaFarba{45, 144, 40};
    static constexpr Colour CervenaFarba{171, 23, 32};
    static constexpr Colour SivaFarba{100, 100, 100, 100};
    static constexpr Colour SivaFarbaNepriehladna{120, 120, 120};
    static constexpr Colour ZltaFarbaHviezda{255, 186, 0};
    static constexpr Colour SivaFarbaHviezda{150, 150, 150};
    static constexpr Colour CervenaFarbaStuha{214, 82, 92};
    static constexpr Colour ZelenaFarbaStuha{142, 165, 91};

    // Waits of routines.
    static constexpr Seconds WaitQuarterS = 250ms;
    static constexpr Seconds WaitHalfS = 500ms;
    static constexpr Seconds Wait1S = 1s;
    static constexpr Seconds Wait2S = 2s;
    static constexpr Seconds Wait5S = 5s;
    static constexpr Seconds Wait10S = 10s;
    static constexpr Seconds Wait60S = 60s;
    static constexpr Seconds WaitPoPouzitiHintu = 1s;
    static constexpr Seconds WaitPoOdpovedi = 1s;
    static constexpr Seconds WaitPoOdpovediPolka = 500ms;

    // The size of things.
    static constexpr int PocetBasicOtazokVJednejHre = 4;
    static constexpr int MinimumSpravnychBasicNaVyhru = 3;
    static constexpr int PocetBasicPolicokVLeveli = 20;
    static constexpr int PocetSpecialMoznostiOtazok = 30;
    static constexpr int PocetSpecialTfOtazok = 20;
    static constexpr int PocetSpecialPexesoOtazok = 12;
    static constexpr int PocetSpecialMoznostiPercent = 30;
    static constexpr int PocetSpecialTfPercent = 20;
    static constexpr int PocetSpecialPexesoPercent = 50;
    static constexpr int PocetUniverzitnychStudentov = 6;
    static constexpr int PocetLevelovKNahliadnutiu = 1;
    static constexpr int TravelLetterTiles = 18;
    static constexpr int TravelAnswerSlots = 16;

    // Clocks.
    static constexpr Seconds BonusCasNaBasicOtazku = 10s;
    static constexpr Seconds BonusCasNaTFOtazku = 10s;
    static constexpr Seconds CasNaPexesoOtazku = 91s;
    static constexpr Seconds TimeCounterMinimumRedFlashing = 6s;
    static constexpr Seconds OznamTimeDownCounter = 30s;
    static constexpr Seconds TutorialOznamTimeDownCounter = 60s;
    static constexpr Seconds TimeoutPoPouzitiHintu = 1s;
    static constexpr Seconds TimeoutPoOdpovedi = 1s;
    static constexpr int ReadingSpeedPerMinute = 100;
    static constexpr std::chrono::seconds CasNaPochopenieOtazky = 6s;

    // The economy.
    static constexpr int InitialPocetZivotov = 5;
    static constexpr int InitialPocetMaxZivotov = 5;
    static constexpr int InitialPocetMinci = 150;
    static constexpr int InitialPocetDolarov = 15;
    static constexpr int PocetMinciZaOdmenuPriFullOdpovediach = 5;
    static constexpr int PocetDolarovAkoOdmenaZaOdomknutyTrojlevelAchievement = 5;
    static constexpr TypMeny MenaZaVstupDoBonusu = TypMeny::Dollars;
    static constexpr int ObchodSrdceReklamaOdmena = 1;
    static constexpr int ObchodMinceReklamaOdmena = 10;
    static constexpr int ObchodDolareReklamaOdmena = 1;
    static constexpr int ObchodMaxZivotyOdmena = 1;
    static constexpr int ObchodMaxZivotyCena = 10;
    static constexpr int UserPlatbaExtendedSrdceReklamaOdmena = 1;
    static constexpr int UserPlatbaExtendedMinceReklamaOdmena = 10;

    // Where the shop was opened from.
    static constexpr std::string_view ObchodKodPredoslejObrazovkyGameplayMapaNoLives = "gameplayMapaNoLives";
    static constexpr std::string_view ObchodKodPredoslejObrazovkySumarNoLives = "gameplaySumarNoLives";

    // The settings of a first start.
    static constexpr bool DefaultInvertedScrolling = true;
    static constexpr float DefaultScrollingSpeed = 3;
    static constexpr float MinScrollingSpeed = 1;
    static constexpr float MaxScrollingSpeed = 6;
    static constexpr bool DefaultTutorialsEnabled = true;
    static constexpr bool DefaultSoundEnabled = true;
    static constexpr bool DefaultMusicEnabled = true;
    static constexpr bool DefaultVibrationEnabled = true;
    static constexpr bool DefaultNotificationsEnabled = true;
    static constexpr bool DefaultPersonalizationEnabled = true;
    /// The device's language if the game speaks it, else English.
    static SystemLanguage DefaultDisplayLanguage();

    // Remotely tunable values and their built-in defaults. Hints cost coins and bonus levels dollars.
    static std::chrono::seconds CasNaLifeRefill();
    static std::chrono::seconds CasNaUniverzitu();
    static std::chrono::seconds UnlockCasNaBonus();
    static int CenaHintuCasBasic();
    static int CenaHintuBombaBasic();
    static int CenaHintuMozogBasic();
    static int CenaHintuCasSpecial();
    static int CenaHintuBombaSpecial();
    static int CenaHintuMozogSpecial();
    static int CenaHintuPismeno();
    static int CenaZaVstupDoBonusu();
    static int CenaZaSkipCelehoBonusu();
    static int MaxPocetDennychReklam();
    static constexpr int CasNaLifeRefillDefault = 1200;
    static constexpr int CasNaUniverzituDefault = 9000;
    static constexpr int UnlockCasNaBonusDefault = 3600;
    static constexpr int CenaHintuCasBasicDefault = 10;
    static constexpr int CenaHintuBombaBasicDefault = 10;
    static constexpr int CenaHintuMozogBasicDefault = 20;
    static constexpr int CenaHintuCasSpecialDefault = 20;
    static constexpr int CenaHintuBombaSpecialDefault = 20;
    static constexpr int CenaHintuMozogSpecialDefault = 40;
    static constexpr int CenaHintuPismenoDefault = 10;
    static constexpr int CenaZaVstupDoBonusuDefault = 2;
    static constexpr int CenaZaSkipCelehoBonusuDefault = 5;
    static constexpr int MaxPocetDennychReklamDefault = 50;

    // Rules.
    /// The time to answer, from the number of words in a question and its answers.
    static std::chrono::seconds CasOtazky(std::string_view otazka);
    static BonusStats VypocitajBonusStats(int stats_moznosti_pocet, int stats_tf_pocet, int stats_pexeso_pocet);
    /// The block that a basic field belongs to; 0 for no field.
    static constexpr int BlockOfField(int field) { return field > 0 ? (field - 1) / PocetBasicPolicokVLeveli + 1 : 0; }
    /// The block that the player's progress points to.
    static int LevelToLoad();
    /// Every field of that block is won, and its travel question is still open.
    static bool IsPulleyNext();
    static std::string GenerateId();
    static std::string GenerateTestingGroup();
    /// What a student costs in dollars and pays in coins; 0 for an unknown name.
    static int CenaZaJednotliveStudentskeUnlocky(std::string_view studentMeno);
    static int OdmenaZaJednotliveStudentskeUnlocky(std::string_view studentMeno);
};

} // namespace quorvex
