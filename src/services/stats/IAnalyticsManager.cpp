/*
 * Turns the statistics of one record into stored text and back. LoadData reads and parses a key's
 * text, while Store changes the value in memory first and then writes it through SetPA to the
 * record's own table. Setting a won or lost count sets off a chain: the count, its run, the
 * longest run if beaten, and the opposite run back to 0. When a write fails, memory keeps the new
 * value and the table the old one until that statistic is next written.
 */
#include "services/stats/IAnalyticsManager.h"

#include "core/Extensions.h"
#include "persistence/DatabaseManager.h"
#include "persistence/StoredValue.h"
#include "platform/Errors.h"

#include <fmt/format.h>

#include <algorithm>

namespace quorvex {

namespace {

using Duration = IAnalyticsManager::Duration;

/// Takes either decimal separator, as the device's language may have changed since the number was written.
template <class T>
std::optional<T> Parse(std::string text) {
    std::ranges::replace(text, ',', '.');
    using Stored = std::conditional_t<std::is_same_v<T, Duration>, Duration::rep, T>;
    // A Duration is parsed as a bare number of milliseconds and wrapped here; an empty result
    // stays empty. "1500,5" becomes 1500.5 ms.
    return std::optional<T>(ParseStoredValue<Stored>(text));
}

std::string WithLocalSeparator(std::string number) {
    std::ranges::replace(number, '.', Device().system.DecimalSeparator());
    return number;
}

std::string Format(int count) {
    return std::to_string(count);
}

std::string Format(float average) {
    // Seven significant digits are enough for a percentage with two decimals: 66.67 is written as
    // "66.67", or "66,67" where the device uses a comma.
    return WithLocalSeparator(fmt::format("{:.7G}", average));
}

std::string Format(Duration time) {
    return WithLocalSeparator(fmt::format("{:.15G}", time.count()));
}

std::string Format(UtcTime time) {
    return FormatStoredTime(time);
}

} // namespace

template <class T>
IAnalyticsManager::Statistic<T> IAnalyticsManager::LoadData(const char* key, T defaultValue) const {
    return {key, Parse<T>(GetPA(key)).value_or(defaultValue)};
}

template <class T>
void IAnalyticsManager::Store(Statistic<T>& statistic, T value) {
    statistic.value = value;
    SetPA(statistic.key, Format(value));
}

// The setters in the header call Store from other source files, which cannot see its body, so each
// type needs a line here or the program does not link. LoadData needs none, as its calls are
// compiled with the constructor below.
template void IAnalyticsManager::Store(Statistic<int>&, int);
template void IAnalyticsManager::Store(Statistic<float>&, float);
template void IAnalyticsManager::Store(Statistic<Duration>&, Duration);
template void IAnalyticsManager::Store(Statistic<UtcTime>&, UtcTime);

IAnalyticsManager::IAnalyticsManager(Table table) : table(table) {}

void IAnalyticsManager::SetPocetUkoncenychBasicPolicok(int value) {
    Store(pocetUkoncenychBasicPolicok, value);
}

void IAnalyticsManager::SetPocetZodpovedanychBasicPolicok(int value) {
    Store(pocetZodpovedanychBasicPolicok, value);
    // With runs of 4 won and 0 lost, a win gives 5 and 0; a loss after it gives 0 and 1, while the
    // longest won run stays at 5.
    SetPocetZaradomZodpovedanychBasicPolicok(Extensions::SaturatingAdd(PocetZaradomZodpovedanychBasicPolicok(), 1));
    SetPocetZaradomNezodpovedanychBasicPolicok(0);
}

void IAnalyticsManager::SetPocetNezodpovedanychBasicPolicok(int value) {
    Store(pocetNezodpovedanychBasicPolicok, value);
    SetPocetZaradomNezodpovedanychBasicPolicok(Extensions::SaturatingAdd(PocetZaradomNezodpovedanychBasicPolicok(), 1));
    SetPocetZaradomZodpovedanychBasicPolicok(0);
}

void IAnalyticsManager::SetPocetZaradomZodpovedanychBasicPolicok(int value) {
    Store(pocetZaradomZodpovedanychBasicPolicok, value);
    SetPocetMaxZaradomZodpovedanychBasicPolicok(value);
}

void IAnalyticsManager::SetPocetZaradomNezodpovedanychBasicPolicok(int value) {
    Store(pocetZaradomNezodpovedanychBasicPolicok, value);
    SetPocetMaxZaradomNezodpovedanychBasicPolicok(value);
}

void IAnalyticsManager::SetPocetMaxZaradomZodpovedanychBasicPolicok(int value) {
    // Also lets the reset of a run to 0 pass without touching the longest.
    if (value > PocetMaxZaradomZodpovedanychBasicPolicok())
        Store(pocetMaxZaradomZodpovedanychBasicPolicok, value);
}

void IAnalyticsManager::SetPocetMaxZaradomNezodpovedanychBasicPolicok(int value) {
    if (value > PocetMaxZaradomNezodpovedanychBasicPolicok())
        Store(pocetMaxZaradomNezodpovedanychBasicPolicok, value);
}

std::string IAnalyticsManager::GetPA(const std::string& key) const {
    return table == Table::ShortTerm ? Database().GetStPlayerAnalytics(key) : Database().GetLtPlayerAnalytics(key);
}

void IAnalyticsManager::SetPA(const std::string& key, const std::string& value) {
    // Only a StorageError stops here; other exceptions reach the caller.
    try {
        if (table == Table::ShortTerm)
            Database().SetStPlayerAnalytics(key, value);
        else
            Database().SetLtPlayerAnalytics(key, value);
    } catch (const StorageError& error) {
        Log(error.what());
    }
}

void IAnalyticsManager::SetBasicQuestionsAnsweredAnalytics(
    const std::vector<AnalyticsData::BasicQuestionAnsweredAnalytics>& answers) {
    // Ignores the record's table, so one call on either record is enough; a call on both would
    // append the rows twice.
    Database().SetBasicQuestionsAnsweredAnalytics(answers);
}

} // namespace quorvex
