/*
 * Keeps the player's lives, balances and advert records in fields and mirrors them as text in the
 * player's table. The constructor reads the table once; from then on getters answer from the
 * fields, and a setter writes the field, then the table, then raises the hub events that belong to
 * the value. The Add methods go through the setters, so limits, saving, statistics and events are
 * handled in one place. The advert questions compare saved moments with the current UTC day.
 */
#include "persistence/SessionManager.h"

#include "core/EventManager.h"
#include "core/Extensions.h"
#include "core/GV.h"
#include "persistence/DatabaseManager.h"
#include "persistence/SessionLifeRefiller.h"
#include "platform/Platform.h"
#include "services/stats/AnalyticsManager.h"

#include <algorithm>
#include <limits>

namespace quorvex {

namespace {

/// A saved counter is held to this, so that those who count on from it need not fear overflow.
constexpr int largestCount = std::numeric_limits<int>::max() / 2;

void Save(std::string_view key, int value) {
    Database().SetPlayerData(key, std::to_string(value));
}

// The field keeps fractions of a second and the table does not, so a time can read back slightly
// earlier after a restart.
void Save(std::string_view key, UtcTime time) {
    Database().SetPlayerData(key, FormatStoredTime(time));
}

/// Saves the new value of a balance and tells by how much it changed.
int Change(int& balance, std::string_view key, int value) {
    // The result is the change that really took place, not the one asked for: a balance of 30 set
    // to -20 becomes 0 and gives -30.
    const int old = std::exchange(balance, std::max(value, 0));
    Save(key, balance);
    return balance - old;
}

// Compares calendar days, not a span of 24 hours: 23:59 counts as before today two minutes later,
// at 00:01.
bool IsBeforeToday(UtcTime time) {
    return std::chrono::floor<std::chrono::days>(time) < std::chrono::floor<std::chrono::days>(UtcNow());
}

} // namespace

SessionManager::SessionManager() {
    // The file may have been edited, so what it says is brought within the bounds that the setters keep.
    const auto load = [](const char* key, int most = std::numeric_limits<int>::max()) {
        return std::clamp(LoadData(key, 0), 0, most);
    };
    const int savedMaxLives = load(SessionData::MaxLivesString, largestCount);
    // A maximum of 0 would clamp lives to 0 for good, so a missing, malformed or non-positive one
    // gives way to the starting value.
    maxLives = savedMaxLives > 0 ? savedMaxLives : GV::InitialPocetMaxZivotov;
    // Needs maxLives to be set already, since that is its upper bound: 9 saved lives with a
    // maximum of 5 load as 5.
    lives = load(SessionData::LivesString, maxLives);
    coins = load(SessionData::CoinsString);
    dollars = load(SessionData::DollarsString);
    pocetZodpovedanychBasicPolicok = load(SessionData::PocetZodpovedanychBasicPolicokString, largestCount);
    nextLifeRefill = LoadData(SessionData::NextLifeRefillString, UtcNow());

    // As a fallback this lies on an earlier UTC day, so a player without saved dates has both
    // kinds of advert open.
    const UtcTime yesterday = UtcNow() - 24h;
    pocetPozretychReklamZaAktualnyDen = load(SessionData::PocetPozretychReklamZaAktualnyDenString, largestCount);
    datumPozretiaPoslednejReklamy = LoadData(SessionData::DatumPozretiaPoslednejReklamyString, yesterday);
    datumPozretiaFreeDolarovejReklamy = LoadData(SessionData::DatumPozretiaFreeDolarovejReklamyString, yesterday);
}

void SessionManager::Init() {
    SessionLifeRefiller::Instance().LivesChangedInit();
}

void SessionManager::SetLives(int value) {
    // Clamping before the comparison makes a life gained at the maximum no change: at 5 of 5, a
    // request for 6 ends here, unsaved and unannounced.
    value = std::clamp(value, 0, maxLives);
    if (value == lives)
        return;
    const int change = Change(lives, SessionData::LivesString, value);
    Hub().LivesChanged();
    if (change < 0)
        AnalyticsManager::Instance().PocetMinutychZivotovPlus(-change);
    Hub().LivesIncredDecred(change);
}

void SessionManager::SetMaxLives(int value) {
    if (value <= maxLives)
        return;
    maxLives = value;
    Save(SessionData::MaxLivesString, value);
    // The number of lives is the same, but this event also tells listeners of a new maximum.
    Hub().LivesChanged();
}

void SessionManager::SetNextLifeRefill(UtcTime time) {
    nextLifeRefill = time;
    Save(SessionData::NextLifeRefillString, time);
}

void SessionManager::SetCoins(int value) {
    const int change = Change(coins, SessionData::CoinsString, value);
    Hub().CoinsChanged();
    // Statistics take the amount spent as a positive number; a gain or an unchanged balance adds
    // nothing to them.
    if (change < 0)
        AnalyticsManager::Instance().PocetMinutychCoinovPlus(-change);
    Hub().CoinsIncredDecred(change);
}

void SessionManager::SetDollars(int value) {
    const int change = Change(dollars, SessionData::DollarsString, value);
    Hub().DollarsChanged();
    if (change < 0)
        AnalyticsManager::Instance().PocetMinutychDollarovPlus(-change);
    Hub().DollarsIncredDecred(change);
}

void SessionManager::AddLives(int change) {
    SetLives(Extensions::SaturatingAdd(lives, change));
}

void SessionManager::AddCoins(int change) {
    SetCoins(Extensions::SaturatingAdd(coins, change));
}

void SessionManager::AddDollars(int change) {
    SetDollars(Extensions::SaturatingAdd(dollars, change));
}

void SessionManager::SetPocetZodpovedanychBasicPolicok(int value) {
    pocetZodpovedanychBasicPolicok = value;
    Save(SessionData::PocetZodpovedanychBasicPolicokString, value);
    Hub().PocetBasicOtazokChanged();
}

void SessionManager::SetPocetPozretychReklamZaAktualnyDen(int value) {
    pocetPozretychReklamZaAktualnyDen = value;
    Save(SessionData::PocetPozretychReklamZaAktualnyDenString, value);
}

void SessionManager::SetDatumPozretiaPoslednejReklamy(UtcTime time) {
    datumPozretiaPoslednejReklamy = time;
    Save(SessionData::DatumPozretiaPoslednejReklamyString, time);
}

void SessionManager::SetDatumPozretiaFreeDolarovejReklamy(UtcTime time) {
    datumPozretiaFreeDolarovejReklamy = time;
    Save(SessionData::DatumPozretiaFreeDolarovejReklamyString, time);
}

bool SessionManager::MozemEstePozrietReklamuVAktualnyDen() {
    // The date is left alone here, so while it lies before today every call puts a non-zero count
    // back to 0. Whoever counts an advert must therefore set its date as well. Testing for 0 first
    // spares a write on each further call.
    if (IsBeforeToday(datumPozretiaPoslednejReklamy) && pocetPozretychReklamZaAktualnyDen != 0)
        SetPocetPozretychReklamZaAktualnyDen(0);
    return pocetPozretychReklamZaAktualnyDen < GV::MaxPocetDennychReklam();
}

bool SessionManager::MozemPozrietFreeDolarovuReklamuVAktualnyDen() const {
    return IsBeforeToday(datumPozretiaFreeDolarovejReklamy);
}

std::string SessionManager::StoredText(std::string_view key) {
    return Database().GetPlayerData(key);
}

} // namespace quorvex
