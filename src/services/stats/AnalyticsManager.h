#pragma once

#include "platform/engine/Component.h"
#include "services/stats/LTAnalyticsManager.h"
#include "services/stats/STAnalyticsManager.h"

#include <array>

namespace quorvex {

/// The one way to change the play statistics: each change goes to the short-term record, then to the lifetime one.
class AnalyticsManager : public Singleton<AnalyticsManager> {
public:
    // The two records.
    STAnalyticsManager& ST() const { return st; }
    LTAnalyticsManager& LT() const { return lt; }
    IAnalyticsManager& IST() const { return st; }
    IAnalyticsManager& ILT() const { return lt; }
    const std::string& PlayerID() const { return lt.PlayerID(); }
    const std::string& OperacnySystem() const { return lt.OperacnySystem(); }

    // Starts and time.
    void PocetOvoreniHryPlus(int plusPocet);
    void PosledneZapnutieHryZmena(UtcTime dt);
    /// Adds the time since the last start or return to the time spent.
    void CasStravenyVHreZmena();

    // Basic fields. Finishing or winning one may unlock achievements.
    void PocetZacatychBasicPolicokPlus(int plusPocet);
    void PocetUkoncenychBasicPolicokPlus(int plusPocet);
    void PocetZodpovedanychBasicPolicokPlus(int plusPocet);
    void PocetNezodpovedanychBasicPolicokPlus(int plusPocet);
    void PocetVsetkychUspesnychBasicOdpovediPlus(int plusPocet);
    void PocetVsetkychNeuspesnychBasicOdpovediPlus(int plusPocet);

    // The averages take in a field that has just been counted as won, or as lost.
    void PriemernaUspesnostPriZodpovedanychBasicPolickachZmena(int correct);
    void PriemernaNeuspesnostPriNezodpovedanychBasicPolickachZmena(int incorrect);
    /// The average once a new value has joined it; the count includes that value.
    static float TrailingAverage(float predoslyAverage, int novyPocetHodnot, float novaHodnotaDoAveragu);

    // What was spent.
    void PocetMinutychZivotovPlus(int plusPocet);
    void PocetMinutychCoinovPlus(int plusPocet);
    void PocetMinutychDollarovPlus(int plusPocet);

    // The university.
    void PocetPrijatychUniverzitnychOdmienPlus(int plusPocet);
    void PocetOdomknutychUniverzitnychStudentovPlus(int plusPocet);

    // Adverts watched to the end, and skipped.
    void PocetUspesnychPozretiReklamPlus(int plusPocet);
    void PocetNeuspesnychPozretiReklamPlus(int plusPocet);

    // Hints.
    void PocetPouzitiHintuBombaPlus(int plusPocet);
    void PocetPouzitiHintuCasPlus(int plusPocet);
    void PocetPouzitiHintuMozogPlus(int plusPocet);
    void PocetPouzitiHintuPismenoPlus(int plusPocet);

private:
    using Record = IAnalyticsManager;

    std::array<Record*, 2> Both() const { return {&st, &lt}; }
    void AddToBoth(int (Record::*get)() const, void (Record::*set)(int), int amount);

    STAnalyticsManager& st = STAnalyticsManager::Instance();
    LTAnalyticsManager& lt = LTAnalyticsManager::Instance();
};

/// Counts the starts of the game and the time it spends in the foreground.
class AnalyticsManagerGO : public Component, public ComponentSingleton<AnalyticsManagerGO> {
public:
    static AnalyticsManager& Manager() { return AnalyticsManager::Instance(); }

private:
    void Start() override;
    void OnApplicationPause(bool paused) override;
};

} // namespace quorvex
