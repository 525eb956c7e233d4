/*
 * Names the texts under which the play statistics are stored, and gives the shape of a row in the
 * log of answers. IAnalyticsManager loads each of its statistics by one of these keys and keeps
 * the key beside the value for later writes. The short-term and the lifetime record use the same
 * keys, each in its own table. The texts are therefore part of the saved data: under a changed key
 * the old value is not found, and the statistic starts again from its default.
 */
#pragma once

namespace quorvex {

/// The keys under which the statistics are stored.
struct AnalyticsData {
    /// One row of the log of answers.
    struct BasicQuestionAnsweredAnalytics {
        int questionId = 0;
        bool isCorrect = false;
    };

    static constexpr auto PlayerIDString = "playerId";
    static constexpr auto OperacnySystemString = "operacnySystem";
    static constexpr auto PrveZapnutieHryString = "prveZapnutieHry";
    static constexpr auto PosledneZapnutieHryString = "posledneZapnutieHry";
    static constexpr auto PocetOtvoreniHryString = "pocetOtvoreniHry";
    static constexpr auto PocetZacatychBasicPolicokString = "pocetZacatychBasicPolicok";
    static constexpr auto PocetUkoncenychBasicPolicokString = "pocetUkoncenychBasicPolicok";
    static constexpr auto PocetZodpovedanychBasicPolicokString = "pocetZodpovedanychBasicPolicok";
    // The current run of won fields, which a lost field sets back to 0; the longest run has its
    // own key, because it cannot be worked out once that has happened.
    static constexpr auto PocetZaradomZodpovedanychBasicPolicokString = "pocetZaradomZodpovedanychBasicPolicok";
    static constexpr auto PocetMaxZaradomZodpovedanychBasicPolicokString = "pocetMaxZaradomZodpovedanychBasicPolicok";
    static constexpr auto PocetNezodpovedanychBasicPolicokString = "pocetNezodpovedanychBasicPolicok";
    static constexpr auto PocetZaradomNezodpovedanychBasicPolicokString = "pocetZaradomNezodpovedanychBasicPolicok";
    static constexpr auto PocetMaxZaradomNezodpovedanychBasicPolicokString =
        "pocetMaxZaradomNezodpovedanychBasicPolicok";
    static constexpr auto PocetVsetkychUspesnychBasicOdpovediString = "pocetVsetkychUspesnychBasicOdpovedi";
    static constexpr auto PocetVsetkychNeuspesnychBasicOdpovediString = "pocetVsetkychNeuspesnychBasicOdpovedi";
    // A percentage, which AnalyticsManager rounds to two decimal places before it is stored.
    static constexpr auto PriemernaUspesnostPriZodpovedanychBasicPolickachString =
        "priemernaUspesnostPriZodpovedanychBasicPolickach";
    static constexpr auto PriemernaNeuspesnostPriNezodpovedanychBasicPolickachString =
        "priemernaNeuspesnostPriNezodpovedanychBasicPolickach";
    static constexpr auto PocetMinutychZivotovString = "pocetMinutychZivotov";
    static constexpr auto PocetMinutychCoinovString = "pocetMinutychCoinov";
    static constexpr auto PocetMinutychDollarovString = "pocetMinutychDollarov";
    static constexpr auto PocetPrijatychUniverzitnychOdmienString = "pocetPrijatychUniverzitnychOdmien";
    static constexpr auto PocetOdomknutychUniverzitnychStudentovString = "pocetOdomknutychUniverzitnychStudentov";
    // Stored as a plain number of milliseconds, so a minute and a half is 90000.
    static constexpr auto CasStravenyVHreString = "casStravenyVHre";
    static constexpr auto PocetUspesnychPozretiReklamString = "pocetUspesnychPozretiReklam";
    static constexpr auto PocetNeuspesnychPozretiReklamString = "pocetNeuspesnychPozretiReklam";
    static constexpr auto PocetPouzitiHintuBombaString = "pocetPouzitiHintuBomba";
    static constexpr auto PocetPouzitiHintuCasString = "pocetPouzitiHintuCas";
    static constexpr auto PocetPouzitiHintuMozogString = "pocetPouzitiHintuMozog";
    static constexpr auto PocetPouzitiHintuPismenoString = "pocetPouzitiHintuPismeno";
};

} // namespace quorvex
