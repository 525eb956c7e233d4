/*
 * Applies each change of the play statistics to the short-term record and then to the lifetime
 * one. Counters go through AddToBoth, which starts from each record's own total, so the two can
 * differ. An average is weighted by the record's count of won or lost fields, so a field has to be
 * counted before its share is added. AnalyticsManagerGO keeps the time: a start or return sets the
 * mark, and a pause adds the time since that mark.
 */
#include "services/stats/AnalyticsManager.h"

#include "core/Extensions.h"
#include "core/GV.h"

#include <cmath>

namespace quorvex {

namespace {

/// To two decimal places, with ties to even.
float Rounded(float value) {
    // Multiplying by a double keeps the scaling from adding float error before the rounding.
    // 33.336 becomes 33.34, and 0.125 becomes 0.12, as 12.5 goes to the even 12.
    return static_cast<float>(std::nearbyint(value * 100.0) / 100);
}

/// An average share of a field's questions, in per cent, after the last of `fields` has had that many answers.
float AverageShare(float average, int fields, int answers) {
    // The cast comes before the division, which would otherwise drop the fraction. If a game had 8
    // questions, 6 answers would give 75.
    const float share = Rounded(static_cast<float>(answers) / GV::PocetBasicOtazokVJednejHre * 100);
    return Rounded(AnalyticsManager::TrailingAverage(average, fields, share));
}

} // namespace

void AnalyticsManager::PocetOvoreniHryPlus(int plusPocet) {
    AddToBoth(&Record::PocetOtvoreniHry, &Record::SetPocetOtvoreniHry, plusPocet);
}

void AnalyticsManager::PosledneZapnutieHryZmena(UtcTime dt) {
    for (Record* record : Both())
        record->SetPosledneZapnutieHry(dt);
}

void AnalyticsManager::CasStravenyVHreZmena() {
    // The mark is read and not moved, so two calls with no PosledneZapnutieHryZmena between them
    // would count the same stretch twice. Started at 10:00 and paused at 10:05, the game adds
    // 300000 ms.
    for (Record* record : Both())
        record->SetCasStravenyVHre(record->CasStravenyVHre() + (UtcNow() - record->PosledneZapnutieHry()));
}

void AnalyticsManager::PocetZacatychBasicPolicokPlus(int plusPocet) {
    AddToBoth(&Record::PocetZacatychBasicPolicok, &Record::SetPocetZacatychBasicPolicok, plusPocet);
}

void AnalyticsManager::PocetUkoncenychBasicPolicokPlus(int plusPocet) {
    AddToBoth(&Record::PocetUkoncenychBasicPolicok, &Record::SetPocetUkoncenychBasicPolicok, plusPocet);
}

void AnalyticsManager::PocetZodpovedanychBasicPolicokPlus(int plusPocet) {
    // The record's setter also moves the runs: adding 3 raises the count by 3 but lengthens the
    // run of won fields by one. Call it once for each field.
    AddToBoth(&Record::PocetZodpovedanychBasicPolicok, &Record::SetPocetZodpovedanychBasicPolicok, plusPocet);
}

void AnalyticsManager::PocetNezodpovedanychBasicPolicokPlus(int plusPocet) {
    AddToBoth(&Record::PocetNezodpovedanychBasicPolicok, &Record::SetPocetNezodpovedanychBasicPolicok, plusPocet);
}

void AnalyticsManager::PocetVsetkychUspesnychBasicOdpovediPlus(int plusPocet) {
    AddToBoth(&Record::PocetVsetkychUspesnychBasicOdpovedi, &Record::SetPocetVsetkychUspesnychBasicOdpovedi, plusPocet);
}

void AnalyticsManager::PocetVsetkychNeuspesnychBasicOdpovediPlus(int plusPocet) {
    AddToBoth(&Record::PocetVsetkychNeuspesnychBasicOdpovedi, &Record::SetPocetVsetkychNeuspesnychBasicOdpovedi,
              plusPocet);
}

void AnalyticsManager::PriemernaUspesnostPriZodpovedanychBasicPolickachZmena(int correct) {
    // Each record weighs the share by its own count. A share of 50 joining an average of 100 gives
    // 75 as the second field, but 99.5 as the hundredth.
    for (Record* record : Both())
        record->SetPriemernaUspesnostPriZodpovedanychBasicPolickach(
            AverageShare(record->PriemernaUspesnostPriZodpovedanychBasicPolickach(),
                         record->PocetZodpovedanychBasicPolicok(), correct));
}

void AnalyticsManager::PriemernaNeuspesnostPriNezodpovedanychBasicPolickachZmena(int incorrect) {
    for (Record* record : Both())
        record->SetPriemernaNeuspesnostPriNezodpovedanychBasicPolickach(
            AverageShare(record->PriemernaNeuspesnostPriNezodpovedanychBasicPolickach(),
                         record->PocetNezodpovedanychBasicPolicok(), incorrect));
}

float AnalyticsManager::TrailingAverage(float predoslyAverage, int novyPocetHodnot, float novaHodnotaDoAveragu) {
    // The first value is the average, whatever was held before; this also keeps a count of 0 away
    // from the division.
    if (novyPocetHodnot < 2)
        return novaHodnotaDoAveragu;
    // Rebuilds the sum of the earlier values from their average, so no list of them is needed. An
    // average of 80 over three fields, joined by 60 with a new count of 4, gives (60 + 240) / 4 =
    // 75.
    const float earlierSum = predoslyAverage * static_cast<float>(novyPocetHodnot - 1);
    return (novaHodnotaDoAveragu + earlierSum) / static_cast<float>(novyPocetHodnot);
}

void AnalyticsManager::PocetMinutychZivotovPlus(int plusPocet) {
    AddToBoth(&Record::PocetMinutychZivotov, &Record::SetPocetMinutychZivotov, plusPocet);
}

void AnalyticsManager::PocetMinutychCoinovPlus(int plusPocet) {
    AddToBoth(&Record::PocetMinutychCoinov, &Record::SetPocetMinutychCoinov, plusPocet);
}

void AnalyticsManager::PocetMinutychDollarovPlus(int plusPocet) {
    AddToBoth(&Record::PocetMinutychDollarov, &Record::SetPocetMinutychDollarov, plusPocet);
}

void AnalyticsManager::PocetPrijatychUniverzitnychOdmienPlus(int plusPocet) {
    AddToBoth(&Record::PocetPrijatychUniverzitnychOdmien, &Record::SetPocetPrijatychUniverzitnychOdmien, plusPocet);
}

void AnalyticsManager::PocetOdomknutychUniverzitnychStudentovPlus(int plusPocet) {
    AddToBoth(&Record::PocetOdomknutychUniverzitnychStudentov, &Record::SetPocetOdomknutychUniverzitnychStudentov,
              plusPocet);
}

void AnalyticsManager::PocetUspesnychPozretiReklamPlus(int plusPocet) {
    AddToBoth(&Record::PocetUspesnychPozretiReklam, &Record::SetPocetUspesnychPozretiReklam, plusPocet);
}

void AnalyticsManager::PocetNeuspesnychPozretiReklamPlus(int plusPocet) {
    AddToBoth(&Record::PocetNeuspesnychPozretiReklam, &Record::SetPocetNeuspesnychPozretiReklam, plusPocet);
}

void AnalyticsManager::PocetPouzitiHintuBombaPlus(int plusPocet) {
    AddToBoth(&Record::PocetPouzitiHintuBomba, &Record::SetPocetPouzitiHintuBomba, plusPocet);
}

void AnalyticsManager::PocetPouzitiHintuCasPlus(int plusPocet) {
    AddToBoth(&Record::PocetPouzitiHintuCas, &Record::SetPocetPouzitiHintuCas, plusPocet);
}

void AnalyticsManager::PocetPouzitiHintuMozogPlus(int plusPocet) {
    AddToBoth(&Record::PocetPouzitiHintuMozog, &Record::SetPocetPouzitiHintuMozog, plusPocet);
}

void AnalyticsManager::PocetPouzitiHintuPismenoPlus(int plusPocet) {
    AddToBoth(&Record::PocetPouzitiHintuPismeno, &Record::SetPocetPouzitiHintuPismeno, plusPocet);
}

void AnalyticsManager::AddToBoth(int (Record::*get)() const, void (Record::*set)(int), int amount) {
    // Setters that are virtual still reach the record's override through the member pointer. A
    // plain + would be undefined if the total overflowed an int.
    for (Record* record : Both())
        (record->*set)(Extensions::SaturatingAdd((record->*get)(), amount));
}

void AnalyticsManagerGO::Start() {
    Manager().PocetOvoreniHryPlus(1);
    // Replaces the mark loaded from the previous run; without this the first pause would count the
    // time the game was closed as play.
    Manager().PosledneZapnutieHryZmena(UtcNow());
}

void AnalyticsManagerGO::OnApplicationPause(bool paused) {
    if (paused)
        Manager().CasStravenyVHreZmena();
    else
        Manager().PosledneZapnutieHryZmena(UtcNow());
}

} // namespace quorvex
