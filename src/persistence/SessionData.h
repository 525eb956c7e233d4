#pragma once

#include <string>
#include <string_view>

namespace quorvex {

/// The keys of the player's table.
struct SessionData {
    static constexpr auto LivesString = "lives";
    static constexpr auto MaxLivesString = "maxLives";
    static constexpr auto CoinsString = "coins";
    static constexpr auto DollarsString = "dollars";
    static constexpr auto PocetZodpovedanychBasicPolicokString = "pocetZodpovedanychBasicPolicok";
    static constexpr auto NextLifeRefillString = "nextLifeRefill";
    static constexpr auto PocetPozretychReklamZaAktualnyDenString = "pocetPozretychReklamZaAktualnyDen";
    static constexpr auto DatumPozretiaPoslednejReklamyString = "datumPozretiaPoslednejReklamy";
    static constexpr auto DatumPozretiaFreeDolarovejReklamyString = "datumPozretiaFreeDolarovejReklamy";

    /// The key of the time by which a student of the university, such as "student1", pays out.
    static std::string GetStudentNextRefillSessionString(std::string_view student) {
        return std::string(student) + "NextRefill";
    }
    /// The key of the time until which a bonus level stays open.
    static std::string GetBonusNextLockSessionString(int levelId) { return std::to_string(levelId) + "LevelNextLock"; }
};

} // namespace quorvex
