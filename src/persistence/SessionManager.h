#pragma once

#include "persistence/SessionData.h"
#include "persistence/StoredValue.h"
#include "platform/engine/Component.h"
#include "platform/engine/Singleton.h"

namespace quorvex {

/// The player's lives, money, won fields and advert allowance. Every setter saves at once, and then announces the
/// change on the hub; what is spent is added to the statistics.
class SessionManager : public Singleton<SessionManager> {
public:
    SessionManager();

    /// Starts the refill of lives.
    void Init();

    // Lives stay between 0 and the maximum, which only grows. A setter that changes nothing does nothing.
    int Lives() const { return lives; }
    void SetLives(int value);
    int MaxLives() const { return maxLives; }
    void SetMaxLives(int value);
    UtcTime NextLifeRefill() const { return nextLifeRefill; }
    void SetNextLifeRefill(UtcTime time);

    // Balances never fall below 0. Setting one is announced even when it stays the same.
    int Coins() const { return coins; }
    void SetCoins(int value);
    int Dollars() const { return dollars; }
    void SetDollars(int value);

    // Signed changes through the setters, safe from overflow.
    void AddLives(int change);
    void AddCoins(int change);
    void AddDollars(int change);

    /// The number of won basic fields; the next one is the playable one.
    int PocetZodpovedanychBasicPolicok() const { return pocetZodpovedanychBasicPolicok; }
    void SetPocetZodpovedanychBasicPolicok(int value);

    // Rewarded adverts, by the UTC day. These setters announce nothing.
    int PocetPozretychReklamZaAktualnyDen() const { return pocetPozretychReklamZaAktualnyDen; }
    void SetPocetPozretychReklamZaAktualnyDen(int value);
    UtcTime DatumPozretiaPoslednejReklamy() const { return datumPozretiaPoslednejReklamy; }
    void SetDatumPozretiaPoslednejReklamy(UtcTime time);
    UtcTime DatumPozretiaFreeDolarovejReklamy() const { return datumPozretiaFreeDolarovejReklamy; }
    void SetDatumPozretiaFreeDolarovejReklamy(UtcTime time);
    /// Whether today's allowance has an advert left. The first call of a new day starts the count again.
    bool MozemEstePozrietReklamuVAktualnyDen();
    /// Whether today's free dollar is still to be had.
    bool MozemPozrietFreeDolarovuReklamuVAktualnyDen() const;

    /// The value under a key of the player's table, or the fallback when its text is empty or does not parse.
    template <class Value>
    static Value LoadData(std::string_view key, Value fallback) {
        return ParseStoredValue<Value>(StoredText(key)).value_or(fallback);
    }

private:
    static std::string StoredText(std::string_view key);

    int coins = 0;
    int lives = 0;
    int dollars = 0;
    int maxLives = 0;
    int pocetZodpovedanychBasicPolicok = 0;
    UtcTime nextLifeRefill;
    int pocetPozretychReklamZaAktualnyDen = 0;
    UtcTime datumPozretiaPoslednejReklamy;
    UtcTime datumPozretiaFreeDolarovejReklamy;
};

/// Short for `SessionManager::Instance()`.
inline SessionManager& Session() {
    return SessionManager::Instance();
}

/// Starts the refill of lives in its first frame, and carries its routine.
class SessionManagerGO : public Component, public ComponentSingleton<SessionManagerGO> {
public:
    static SessionManager& Manager() { return Session(); }

private:
    void Start() override { Session().Init(); }
};

} // namespace quorvex
