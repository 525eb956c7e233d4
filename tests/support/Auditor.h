#pragma once

#include "core/EventManager.h"
#include "support/Simulation.h"

#include <map>
#include <optional>
#include <set>

namespace quorvex {

/// Keeps books of its own beside a game, across restarts. It enters every cause of a gain or a cost as it happens,
/// refuses a cause that comes twice or out of turn, and compares the game's balances with its own after every frame.
/// The frame in which they part, or in which the game writes to the console, throws.
///
/// Its prices are written out rather than asked of the game, and are the ones that hold without remote settings.
class Auditor {
public:
    /// By default, those of a first start.
    struct Balances {
        int lives = 5;
        int maxLives = 5;
        int coins = 150;
        int dollars = 15;
        int fieldsWon = 0;

        friend bool operator==(const Balances&, const Balances&) = default;
    };

    /// Watches from the next start of the game on.
    Auditor(Simulation& simulation, const Balances& opening);

    bool IsGameUnderWay() const { return run.game.has_value(); }
    /// How often each kind of entry has been made, such as "field won" or "advert skipped".
    const std::map<std::string, int>& Tally() const { return tally; }

private:
    enum class Game { Field, Choice, TrueFalse, Pairs, Travel };

    /// What is saved, and goes only when the player deletes the progress.
    struct Books {
        Balances balances;
        std::set<std::string> achievements;
        std::set<std::string> students{"student1"};
        std::map<std::string, UtcTime> studyingSince;
        std::map<int, UtcTime> bonusOpenUntil;
        std::set<int> solvedBlocks;
        /// None while no free dollar has been taken.
        std::optional<std::chrono::sys_days> lastFreeDollar;
    };

    /// What a kill takes with it.
    struct Run {
        std::optional<Game> game;
        GameResult score;
        /// The hints that a question can use only once, and has.
        std::set<const Event<>*> hints;
        int bonusLevel = 0;
        /// Paid for, and not yet delivered.
        int purchases = 0;
        /// The furthest that the clock has stood since the last entry was paid.
        UtcTime latestTime;
        /// The last field's coins, until its summary closes.
        std::optional<int> reward;
        bool rewardDoubled = false;
        std::optional<UtcTime> lastRefill;
        /// When the game read its economy from the save.
        std::optional<UtcTime> saveRead;
    };

    void WatchGames();
    void Begin(Game game);
    void AdmitToBonusLevel();
    void End(Game game);
    void EndQuestions(Game game, const GameResult& result);
    void EndTravel(const TravelResult& result);
    void EnterAnswer(bool right);

    void WatchMoney();
    void EnterHint(int price);
    void EnterPayment();
    void EnterRefill();
    /// Some causes are told to the analytics alone.
    void EnterReport(const std::string& report);
    void EnterAchievement(const std::string& title);
    void EnterAdvert(int location);
    void EnterStudent(const std::string& name, bool hired);

    void Reconcile();
    void Require(bool holds, std::string_view otherwise);

    FakePlatform& device;
    Books books;
    Run run;
    std::size_t reportsRead;
    int advertsToReward = 0;
    bool advertEnding = false;
    std::map<std::string, int> tally;
    std::vector<std::string> faults;
    Subscriptions toDevice;
    Subscriptions toGame;
};

} // namespace quorvex
