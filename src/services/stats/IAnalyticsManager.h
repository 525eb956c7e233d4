/*
 * Keeps one set of play statistics, each a value in memory paired with its storage key. Building a
 * record loads them all from the table named in the protected constructor; after that the getters
 * answer from memory alone, and the setters go through Store, which updates memory and table
 * together. The short-term and lifetime records share this base, and it lets them override the
 * setters for finished and for won fields. Those for won and lost fields also keep the runs, so
 * they should be called once for each field.
 */
#pragma once

#include "platform/Platform.h"
#include "services/stats/AnalyticsData.h"

#include <string>
#include <vector>

namespace quorvex {

/// One record of play statistics, held in memory and written to its table at every change.
class IAnalyticsManager {
public:
    using Duration = std::chrono::duration<double, std::milli>;

    // Starts and time.
    int PocetOtvoreniHry() const { return pocetOtvoreniHry.value; }
    // Takes the new total and not an amount to add; AnalyticsManager does the adding.
    void SetPocetOtvoreniHry(int value) { Store(pocetOtvoreniHry, value); }
    // There is no setter for this one: it is fixed when the record is built.
    UtcTime PrveZapnutieHry() const { return prveZapnutieHry.value; }
    UtcTime PosledneZapnutieHry() const { return posledneZapnutieHry.value; }
    // Marks the beginning of the current stretch of play, from which a pause measures the time to
    // add.
    void SetPosledneZapnutieHry(UtcTime value) { Store(posledneZapnutieHry, value); }
    Duration CasStravenyVHre() const { return casStravenyVHre.value; }
    // Expects the whole time so far, in milliseconds, and not just the latest stretch.
    void SetCasStravenyVHre(Duration value) { Store(casStravenyVHre, value); }
    /// From the first start to the last start or return from the background.
    Duration CelkovaDobaOdInstalacie() const { return PosledneZapnutieHry() - PrveZapnutieHry(); }

    // Basic fields begun and finished, and the answers given on them.
    int PocetZacatychBasicPolicok() const { return pocetZacatychBasicPolicok.value; }
    void SetPocetZacatychBasicPolicok(int value) { Store(pocetZacatychBasicPolicok, value); }
    int PocetUkoncenychBasicPolicok() const { return pocetUkoncenychBasicPolicok.value; }
    // Virtual so that a record can do more when a field is finished. The statistic is private, so
    // an override has to call this version for the count to be stored.
    virtual void SetPocetUkoncenychBasicPolicok(int value);
    int PocetVsetkychUspesnychBasicOdpovedi() const { return pocetVsetkychUspesnychBasicOdpovedi.value; }
    void SetPocetVsetkychUspesnychBasicOdpovedi(int value) { Store(pocetVsetkychUspesnychBasicOdpovedi, value); }
    int PocetVsetkychNeuspesnychBasicOdpovedi() const { return pocetVsetkychNeuspesnychBasicOdpovedi.value; }
    void SetPocetVsetkychNeuspesnychBasicOdpovedi(int value) { Store(pocetVsetkychNeuspesnychBasicOdpovedi, value); }

    // Fields won and lost. Setting either count, to whatever value, lengthens its run by one and ends the other run.
    int PocetZodpovedanychBasicPolicok() const { return pocetZodpovedanychBasicPolicok.value; }
    // An override that left out this version would lose the count and both runs with it.
    virtual void SetPocetZodpovedanychBasicPolicok(int value);
    int PocetNezodpovedanychBasicPolicok() const { return pocetNezodpovedanychBasicPolicok.value; }
    // The mirror of the setter for won fields, but not virtual, so a lost field is handled alike
    // in both records.
    void SetPocetNezodpovedanychBasicPolicok(int value);

    // The current runs, and the longest, which follow them and only grow.
    int PocetZaradomZodpovedanychBasicPolicok() const { return pocetZaradomZodpovedanychBasicPolicok.value; }
    // Passes the value on to the longest run as well, which takes it only if it is greater.
    void SetPocetZaradomZodpovedanychBasicPolicok(int value);
    int PocetZaradomNezodpovedanychBasicPolicok() const { return pocetZaradomNezodpovedanychBasicPolicok.value; }
    void SetPocetZaradomNezodpovedanychBasicPolicok(int value);
    int PocetMaxZaradomZodpovedanychBasicPolicok() const { return pocetMaxZaradomZodpovedanychBasicPolicok.value; }
    // Cannot lower the record: with 7 held, 5 changes nothing and 8 is stored.
    void SetPocetMaxZaradomZodpovedanychBasicPolicok(int value);
    int PocetMaxZaradomNezodpovedanychBasicPolicok() const { return pocetMaxZaradomNezodpovedanychBasicPolicok.value; }
    void SetPocetMaxZaradomNezodpovedanychBasicPolicok(int value);

    // The average share, in per cent, of right answers on won fields and of wrong answers on lost ones.
    float PriemernaUspesnostPriZodpovedanychBasicPolickach() const {
        return priemernaUspesnostPriZodpovedanychBasicPolickach.value;
    }
    // Stores the average as it is given; the weighting and rounding are done in AnalyticsManager,
    // which reads the current average and the count of won fields first.
    void SetPriemernaUspesnostPriZodpovedanychBasicPolickach(float value) {
        Store(priemernaUspesnostPriZodpovedanychBasicPolickach, value);
    }
    float PriemernaNeuspesnostPriNezodpovedanychBasicPolickach() const {
        return priemernaNeuspesnostPriNezodpovedanychBasicPolickach.value;
    }
    // Here a higher number is worse: 100 would mean that every question of every lost field was
    // answered wrongly.
    void SetPriemernaNeuspesnostPriNezodpovedanychBasicPolickach(float value) {
        Store(priemernaNeuspesnostPriNezodpovedanychBasicPolickach, value);
    }

    // What was spent.
    int PocetMinutychZivotov() const { return pocetMinutychZivotov.value; }
    void SetPocetMinutychZivotov(int value) { Store(pocetMinutychZivotov, value); }
    int PocetMinutychCoinov() const { return pocetMinutychCoinov.value; }
    void SetPocetMinutychCoinov(int value) { Store(pocetMinutychCoinov, value); }
    int PocetMinutychDollarov() const { return pocetMinutychDollarov.value; }
    void SetPocetMinutychDollarov(int value) { Store(pocetMinutychDollarov, value); }

    // The university.
    int PocetPrijatychUniverzitnychOdmien() const { return pocetPrijatychUniverzitnychOdmien.value; }
    void SetPocetPrijatychUniverzitnychOdmien(int value) { Store(pocetPrijatychUniverzitnychOdmien, value); }
    int PocetOdomknutychUniverzitnychStudentov() const { return pocetOdomknutychUniverzitnychStudentov.value; }
    void SetPocetOdomknutychUniverzitnychStudentov(int value) { Store(pocetOdomknutychUniverzitnychStudentov, value); }

    // Adverts watched to the end, and skipped.
    int PocetUspesnychPozretiReklam() const { return pocetUspesnychPozretiReklam.value; }
    void SetPocetUspesnychPozretiReklam(int value) { Store(pocetUspesnychPozretiReklam, value); }
    int PocetNeuspesnychPozretiReklam() const { return pocetNeuspesnychPozretiReklam.value; }
    void SetPocetNeuspesnychPozretiReklam(int value) { Store(pocetNeuspesnychPozretiReklam, value); }

    // Hints.
    int PocetPouzitiHintuBomba() const { return pocetPouzitiHintuBomba.value; }
    void SetPocetPouzitiHintuBomba(int value) { Store(pocetPouzitiHintuBomba, value); }
    int PocetPouzitiHintuCas() const { return pocetPouzitiHintuCas.value; }
    void SetPocetPouzitiHintuCas(int value) { Store(pocetPouzitiHintuCas, value); }
    int PocetPouzitiHintuMozog() const { return pocetPouzitiHintuMozog.value; }
    void SetPocetPouzitiHintuMozog(int value) { Store(pocetPouzitiHintuMozog, value); }
    int PocetPouzitiHintuPismeno() const { return pocetPouzitiHintuPismeno.value; }
    void SetPocetPouzitiHintuPismeno(int value) { Store(pocetPouzitiHintuPismeno, value); }

    /// The stored text of a key; empty when there is none.
    std::string GetPA(const std::string& key) const;
    /// A write that fails is logged, and the game goes on.
    void SetPA(const std::string& key, const std::string& value);

    /// Appends to the log of answers, which both records share.
    void SetBasicQuestionsAnsweredAnalytics(const std::vector<AnalyticsData::BasicQuestionAnsweredAnalytics>& answers);

protected:
    // Decides which pair of database calls GetPA and SetPA use; nothing here changes it after
    // construction.
    enum class Table { ShortTerm, Lifetime };

    // Reads every statistic as the members are initialised, so the database has to be ready before
    // the first record is built.
    explicit IAnalyticsManager(Table table);
    // Protected and not virtual: a record cannot be deleted through a pointer to this base.
    // AnalyticsManager holds such pointers but does not own what they point to.
    ~IAnalyticsManager() = default;

private:
    using Keys = AnalyticsData;

    template <class T>
    struct Statistic {
        // Not owned, so it must point to text that outlives the record, as the literals in
        // AnalyticsData do.
        const char* key;
        T value;
    };

    /// The default stands in for a text that is missing or does not parse.
    template <class T>
    Statistic<T> LoadData(const char* key, T defaultValue = {}) const;
    template <class T>
    void Store(Statistic<T>& statistic, T value);

    // Has to stay ahead of the statistics. Members are initialised in the order of declaration,
    // and each LoadData below already needs the table to know where to read.
    Table table;
    // With nothing stored, the first start is taken to be now.
    Statistic<UtcTime> prveZapnutieHry = LoadData(Keys::PrveZapnutieHryString, UtcNow());
    // Holds the mark of the previous run until AnalyticsManagerGO sets a new one at the start.
    Statistic<UtcTime> posledneZapnutieHry = LoadData(Keys::PosledneZapnutieHryString, UtcNow());
    // With no default given, a count that is missing or unreadable begins at 0.
    Statistic<int> pocetOtvoreniHry = LoadData<int>(Keys::PocetOtvoreniHryString);
    Statistic<int> pocetZacatychBasicPolicok = LoadData<int>(Keys::PocetZacatychBasicPolicokString);
    Statistic<int> pocetUkoncenychBasicPolicok = LoadData<int>(Keys::PocetUkoncenychBasicPolicokString);
    Statistic<int> pocetZodpovedanychBasicPolicok = LoadData<int>(Keys::PocetZodpovedanychBasicPolicokString);
    // Loaded like the rest, so a run of wins carries on after the game is closed and opened again.
    Statistic<int> pocetZaradomZodpovedanychBasicPolicok =
        LoadData<int>(Keys::PocetZaradomZodpovedanychBasicPolicokString);
    Statistic<int> pocetMaxZaradomZodpovedanychBasicPolicok =
        LoadData<int>(Keys::PocetMaxZaradomZodpovedanychBasicPolicokString);
    Statistic<int> pocetNezodpovedanychBasicPolicok = LoadData<int>(Keys::PocetNezodpovedanychBasicPolicokString);
    Statistic<int> pocetZaradomNezodpovedanychBasicPolicok =
        LoadData<int>(Keys::PocetZaradomNezodpovedanychBasicPolicokString);
    Statistic<int> pocetMaxZaradomNezodpovedanychBasicPolicok =
        LoadData<int>(Keys::PocetMaxZaradomNezodpovedanychBasicPolicokString);
    Statistic<int> pocetVsetkychUspesnychBasicOdpovedi = LoadData<int>(Keys::PocetVsetkychUspesnychBasicOdpovediString);
    Statistic<int> pocetVsetkychNeuspesnychBasicOdpovedi =
        LoadData<int>(Keys::PocetVsetkychNeuspesnychBasicOdpovediString);
    // This and the count of won fields are all that is needed to go on averaging after a restart;
    // the earlier shares are not kept.
    Statistic<float> priemernaUspesnostPriZodpovedanychBasicPolickach =
        LoadData<float>(Keys::PriemernaUspesnostPriZodpovedanychBasicPolickachString);
    Statistic<float> priemernaNeuspesnostPriNezodpovedanychBasicPolickach =
        LoadData<float>(Keys::PriemernaNeuspesnostPriNezodpovedanychBasicPolickachString);
    Statistic<int> pocetMinutychZivotov = LoadData<int>(Keys::PocetMinutychZivotovString);
    Statistic<int> pocetMinutychCoinov = LoadData<int>(Keys::PocetMinutychCoinovString);
    Statistic<int> pocetMinutychDollarov = LoadData<int>(Keys::PocetMinutychDollarovString);
    Statistic<int> pocetPrijatychUniverzitnychOdmien = LoadData<int>(Keys::PocetPrijatychUniverzitnychOdmienString);
    Statistic<int> pocetOdomknutychUniverzitnychStudentov =
        LoadData<int>(Keys::PocetOdomknutychUniverzitnychStudentovString);
    // A total over all sessions in this record, starting from zero milliseconds when nothing is
    // stored.
    Statistic<Duration> casStravenyVHre = LoadData<Duration>(Keys::CasStravenyVHreString);
    Statistic<int> pocetUspesnychPozretiReklam = LoadData<int>(Keys::PocetUspesnychPozretiReklamString);
    Statistic<int> pocetNeuspesnychPozretiReklam = LoadData<int>(Keys::PocetNeuspesnychPozretiReklamString);
    // Each hint has a statistic of its own. A further one would need a key in AnalyticsData, a
    // member here with its getter and setter, and a method in AnalyticsManager that adds to both
    // records.
    Statistic<int> pocetPouzitiHintuBomba = LoadData<int>(Keys::PocetPouzitiHintuBombaString);
    Statistic<int> pocetPouzitiHintuCas = LoadData<int>(Keys::PocetPouzitiHintuCasString);
    Statistic<int> pocetPouzitiHintuMozog = LoadData<int>(Keys::PocetPouzitiHintuMozogString);
    Statistic<int> pocetPouzitiHintuPismeno = LoadData<int>(Keys::PocetPouzitiHintuPismenoString);
};

} // namespace quorvex
